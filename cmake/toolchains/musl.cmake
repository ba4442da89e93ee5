# SPDX-License-Identifier: MIT
#
# Building against musl's C library (Debian: musl-tools), on this machine: musl-gcc for C, and
# the system's g++ (the table's TRIPLET-g++) with musl-gcc's specs for the library, which is C++
# with no C++ runtime (musl-tools has no C++ library). Its programs run here natively; it has
# no profiler hook and no Debian packages: the build says what it leaves out. The target is
# musl in cmake/targets.cmake, unless CARGF_TARGET names another of its kind.
#   cmake -S . -B build/musl -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/musl.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)
if(NOT CARGF_TARGET)
  set(CARGF_TARGET musl)
endif()
cargf_toolchain_facts()

# Another C library, as for a cross build: the checks that build with the host's own tools
# for glibc (the packages' recipes, the subproject) are left out.
set(CMAKE_SYSTEM_NAME ${cargf_fact_SYSTEM})
set(CMAKE_SYSTEM_PROCESSOR ${cargf_fact_PROCESSOR})
find_program(cargf_musl_gcc musl-gcc)
# Where Debian's musl-tools puts the specs that musl-gcc hands GCC: musl's headers, start
# files and libraries instead of glibc's, in musl's multiarch directory.
set(cargf_musl_specs /usr/lib/${cargf_fact_MULTIARCH}/musl-gcc.specs)
if(NOT cargf_musl_gcc OR NOT EXISTS ${cargf_musl_specs})
  cargf_toolchain_missing("musl-gcc and ${cargf_musl_specs}" ${cargf_fact_DEBIAN_PACKAGES})
endif()
set(CMAKE_C_COMPILER ${cargf_musl_gcc})
find_program(cargf_musl_gxx NAMES ${cargf_fact_TRIPLET}-g++ g++)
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
  -isystem/usr/include/${cargf_fact_TRIPLET}/c++/${cargf_gxx_version}
  -include ${CMAKE_CURRENT_LIST_DIR}/musl_libstdcxx_headers.h
  -fno-exceptions -fno-rtti)
