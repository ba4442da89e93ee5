# SPDX-License-Identifier: MIT
#
# Cross-building for a Debian architecture with Debian's own cross toolchain (packages
# gcc-TRIPLET and g++-TRIPLET), its programs run under qemu-user. The architecture is
# given by its Debian name, as the presets do:
#   cmake -S . -B build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/debian-cross.cmake -DCARGF_TARGET=arm64
# CARGF_GCC_VERSION, where given, picks another of Debian's cross GCCs than its default one:
# TRIPLET-gcc-VERSION and TRIPLET-g++-VERSION (packages gcc-VERSION-TRIPLET, g++-VERSION-TRIPLET).
include(${CMAKE_CURRENT_LIST_DIR}/../architectures.cmake)

cargf_toolchain_facts(target)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${target_processor})
set(compiler_suffix "")
set(compiler_packages ${target_debian_packages})
if(CARGF_GCC_VERSION)
  # The checks that CMake compiles while it configures read this file again, with the same GCC.
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CARGF_GCC_VERSION)
  set(compiler_suffix -${CARGF_GCC_VERSION})
  string(REPLACE "_" "-" package_triplet "${target_triplet}")
  set(compiler_packages gcc-${CARGF_GCC_VERSION}-${package_triplet} g++-${CARGF_GCC_VERSION}-${package_triplet})
endif()
find_program(cargf_cross_c_compiler ${target_triplet}-gcc${compiler_suffix})
if(NOT cargf_cross_c_compiler)
  message(FATAL_ERROR "cargf: ${target_triplet}-gcc${compiler_suffix} not found; install ${compiler_packages} (see .ci/install-debian-packages)")
endif()
set(CMAKE_C_COMPILER ${target_triplet}-gcc${compiler_suffix})
set(CMAKE_CXX_COMPILER ${target_triplet}-g++${compiler_suffix})

# Debian installs each cross C library, with its headers, under /usr/TRIPLET.
set(CMAKE_FIND_ROOT_PATH /usr/${target_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Libraries install into the architecture's multiarch directory, as Debian lays them out;
# GNUInstallDirs chooses it only in a native build.
set(CMAKE_INSTALL_LIBDIR lib/${target_multiarch} CACHE PATH "Object code libraries (lib/MULTIARCH)")

# The emulator finds the target's dynamic loader and C library under the same root.
if(target_emulator)
  list(GET target_emulator 0 emulator_program)
  find_program(cargf_emulator_program ${emulator_program})
  if(NOT cargf_emulator_program)
    message(FATAL_ERROR "cargf: ${emulator_program} not found; install qemu-user (see .ci/install-debian-packages)")
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${target_emulator} -L /usr/${target_triplet})
endif()

# An x86-64 processor runs i386 programs itself, where the kernel allows it, and then they
# run so, through their own C library's loader: qemu-i386 7.2 hangs in pthread_create and
# now and then returns wrong x87 results after a call of the profiler hook.
set(i386_loader /usr/${target_triplet}/lib/ld-linux.so.2)
if(CARGF_TARGET STREQUAL "i386" AND CMAKE_HOST_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  execute_process(COMMAND ${i386_loader} --version RESULT_VARIABLE i386_runs OUTPUT_QUIET ERROR_QUIET)
  if(i386_runs EQUAL 0)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${i386_loader} --library-path /usr/${target_triplet}/lib)
  endif()
endif()
