# SPDX-License-Identifier: MIT
#
# Cross-building for a Debian architecture with Debian's own cross toolchain (packages
# gcc-TRIPLET and g++-TRIPLET), its programs run under qemu-user. The architecture is
# given by its Debian name, as the presets do:
#   cmake -S . -B build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/debian-cross.cmake -DCARGF_TARGET=arm64
# CARGF_GCC_VERSION, where given, picks another of Debian's cross GCCs than its default one:
# TRIPLET-gcc-VERSION and TRIPLET-g++-VERSION (packages gcc-VERSION-TRIPLET, g++-VERSION-TRIPLET).
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)

cargf_toolchain_facts()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cargf_fact_PROCESSOR})
set(compiler_suffix "")
set(compiler_packages ${cargf_fact_DEBIAN_PACKAGES})
if(CARGF_GCC_VERSION)
  # The checks that CMake compiles while it configures read this file again, with the same GCC.
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CARGF_GCC_VERSION)
  set(compiler_suffix -${CARGF_GCC_VERSION})
  set(compiler_packages gcc-${CARGF_GCC_VERSION}-${cargf_fact_PACKAGE_TRIPLET}
    g++-${CARGF_GCC_VERSION}-${cargf_fact_PACKAGE_TRIPLET})
endif()
find_program(cargf_cross_c_compiler ${cargf_fact_TRIPLET}-gcc${compiler_suffix})
if(NOT cargf_cross_c_compiler)
  cargf_toolchain_missing(${cargf_fact_TRIPLET}-gcc${compiler_suffix} ${compiler_packages})
endif()
set(CMAKE_C_COMPILER ${cargf_fact_TRIPLET}-gcc${compiler_suffix})
set(CMAKE_CXX_COMPILER ${cargf_fact_TRIPLET}-g++${compiler_suffix})

# Debian installs each cross C library, with its headers, under /usr/TRIPLET.
cargf_toolchain_root(/usr/${cargf_fact_TRIPLET})

# Libraries install into the architecture's multiarch directory, as Debian lays them out;
# GNUInstallDirs chooses it only in a native build. A libdir that the builder gives (dh gives
# -DCMAKE_INSTALL_LIBDIR=lib/MULTIARCH, with no type) is left to GNUInstallDirs: a set() of a
# PATH here would make it absolute, under the folder that cmake was run from.
if(NOT DEFINED CACHE{CMAKE_INSTALL_LIBDIR})
  set(CMAKE_INSTALL_LIBDIR lib/${cargf_fact_MULTIARCH} CACHE PATH "Object code libraries (lib/MULTIARCH)")
endif()

# The emulator finds the target's dynamic loader and C library under the same root; where the
# host's processor runs the target's programs itself (HOST_PROCESSORS) and the kernel lets it,
# they run through their own loader instead (the table says why).
cargf_toolchain_emulator(emulator qemu-user)
if(emulator)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator} -L /usr/${cargf_fact_TRIPLET})
endif()
if(cargf_fact_HOST_PROCESSORS AND CMAKE_HOST_SYSTEM_PROCESSOR MATCHES "${cargf_fact_HOST_PROCESSORS}")
  set(loader /usr/${cargf_fact_TRIPLET}/${cargf_fact_LOADER})
  execute_process(COMMAND ${loader} --version RESULT_VARIABLE loader_status OUTPUT_QUIET ERROR_QUIET)
  if(loader_status EQUAL 0)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${loader} --library-path /usr/${cargf_fact_TRIPLET}/lib)
  endif()
endif()
