# SPDX-License-Identifier: MIT
#
# Building against musl's C library on x86-64 (Debian: musl-tools), on this machine: musl-gcc
# for C, and the system's g++ with musl-gcc's specs for the library, which is C++ with no C++
# runtime (musl-tools has no C++ library). Its programs run here natively; it has no
# profiler hook and no Debian packages: the build says what it leaves out.
#   cmake -S . -B build/musl -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/musl.cmake
set(CARGF_TARGET musl)
# The checks that CMake compiles while it configures read this file again and need it too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CARGF_TARGET)

# Another C library, as for a cross build: the checks that build with the host's own tools
# for glibc (the packages' recipes, the subproject) are left out.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
find_program(cargf_musl_gcc musl-gcc)
# Where Debian's musl-tools puts the specs that musl-gcc hands GCC: musl's headers, start
# files and libraries instead of glibc's.
set(cargf_musl_specs /usr/lib/x86_64-linux-musl/musl-gcc.specs)
if(NOT cargf_musl_gcc OR NOT EXISTS ${cargf_musl_specs})
  message(FATAL_ERROR "cargf: musl-gcc and its specs not found; install them, as root, with\n"
    "  apt-get install musl-tools\n")
endif()
set(CMAKE_C_COMPILER ${cargf_musl_gcc})
find_program(cargf_musl_gxx NAMES x86_64-linux-gnu-g++ g++)
set(CMAKE_CXX_COMPILER ${cargf_musl_gxx})
set(CMAKE_CXX_FLAGS_INIT "-specs ${cargf_musl_specs}")

# The test programs are C++ and may use the header-only parts of the system's libstdc++ (the
# specs take every glibc header away, the C++ ones with them), with no exceptions or RTTI,
# which would need its runtime; they link as C programs (cmake/test_programs.cmake).
execute_process(COMMAND ${cargf_musl_gxx} -dumpversion OUTPUT_VARIABLE cargf_gxx_version
  OUTPUT_STRIP_TRAILING_WHITESPACE)
# (Each -isystem joined to its folder, since CMake folds repeated options into one.)
set(CARGF_CXX_HEADERS_FLAGS
  -isystem/usr/include/c++/${cargf_gxx_version}
  -isystem/usr/include/x86_64-linux-gnu/c++/${cargf_gxx_version}
  -include ${CMAKE_CURRENT_LIST_DIR}/musl_libstdcxx_headers.h
  -fno-exceptions -fno-rtti)
