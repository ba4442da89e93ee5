# SPDX-License-Identifier: MIT
#
# Cross-building for Windows with Debian's MinGW-w64 toolchain (gcc-mingw-w64-* and
# g++-mingw-w64-*: for msvcrt, whose default thread model is win32, or for the UCRT), or with
# Clang on the same MinGW-w64 sysroot, as the target's block in cmake/targets.cmake says
# (COMPILER); the programs run under wine. The target is given by its name in that table, as
# the presets do:
#   cmake -S . -B build/windows-x64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake -DCARGF_TARGET=windows-x64
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)

cargf_toolchain_facts()
if(NOT cargf_fact_SYSTEM STREQUAL "Windows")
  message(FATAL_ERROR "cargf: ${CARGF_TARGET} is not a Windows target; its toolchain file is ${cargf_fact_TOOLCHAIN}")
endif()

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${cargf_fact_PROCESSOR})
# Debian installs the MinGW-w64 headers and libraries, and the target's binutils, under /usr/TRIPLET.
set(sysroot /usr/${cargf_fact_TRIPLET})

if(cargf_fact_COMPILER STREQUAL "gcc")
  find_program(cargf_cross_c_compiler ${cargf_fact_TRIPLET}-gcc)
  if(NOT cargf_cross_c_compiler)
    cargf_toolchain_missing(${cargf_fact_TRIPLET}-gcc ${cargf_fact_DEBIAN_PACKAGES})
  endif()
  set(CMAKE_C_COMPILER ${cargf_fact_TRIPLET}-gcc)
  set(CMAKE_CXX_COMPILER ${cargf_fact_TRIPLET}-g++)
elseif(cargf_fact_COMPILER STREQUAL "clang")
  set(CMAKE_C_COMPILER clang)
  set(CMAKE_CXX_COMPILER clang++)
  foreach(language C CXX ASM)
    set(CMAKE_${language}_COMPILER_TARGET ${cargf_fact_COMPILER_TARGET})
  endforeach()
  set(CMAKE_SYSROOT ${sysroot})
  # Clang brings neither a linker nor a compiler runtime for this target: GNU ld from the
  # MinGW-w64 binutils (-B finds its ld.bfd before the host's), and MinGW GCC's own libgcc,
  # which lies outside the sysroot, in the newest GCC's folder for the triplet: N-win32 (win32
  # threads) for msvcrt, N for the UCRT's GCC, which has posix threads alone.
  file(GLOB gcc_folders LIST_DIRECTORIES true /usr/lib/gcc/${cargf_fact_TRIPLET}/*)
  list(FILTER gcc_folders INCLUDE REGEX "/[0-9]+(-win32)?$")
  list(SORT gcc_folders COMPARE NATURAL ORDER DESCENDING)
  if(NOT gcc_folders)
    cargf_toolchain_missing(/usr/lib/gcc/${cargf_fact_TRIPLET}/N ${cargf_fact_DEBIAN_PACKAGES})
  endif()
  list(GET gcc_folders 0 gcc_folder)
  set(link_flags "-fuse-ld=bfd -B${sysroot}/bin -L${gcc_folder}")
  # GCC's posix thread model (the UCRT's) has its C++ library and libgcc_eh call winpthreads,
  # which GCC's driver links after them, and Clang's only under -pthread.
  if(NOT gcc_folder MATCHES "-win32$")
    string(APPEND link_flags " -pthread")
  endif()
  set(CMAKE_EXE_LINKER_FLAGS_INIT "${link_flags}")
  set(CMAKE_SHARED_LINKER_FLAGS_INIT "${link_flags}")
  set(CMAKE_MODULE_LINKER_FLAGS_INIT "${link_flags}")
  # Clang finds the sysroot's C headers, but not MinGW GCC's C++ library's, which lie there too.
  set(cxx_include ${gcc_folder}/include/c++)
  set(CMAKE_CXX_FLAGS_INIT "-isystem ${cxx_include} -isystem ${cxx_include}/${cargf_fact_TRIPLET} -isystem ${cxx_include}/backward")
else()
  message(FATAL_ERROR "cargf: ${CARGF_TARGET}: COMPILER is gcc or clang, not '${cargf_fact_COMPILER}'")
endif()

cargf_toolchain_root(${sysroot})

# Programs run under the table's emulator (wine), quietly, in a wine prefix of the build tree's
# own (made once, when the tests are configured: its first start takes a while), never in the
# user's ~/.wine.
cargf_toolchain_emulator(emulator ${cargf_fact_DEBIAN_PACKAGES})
set(CARGF_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CARGF_WINE_PREFIX} WINEDEBUG=-all ${emulator})
