# SPDX-License-Identifier: MIT
#
# The tests that Windows (MinGW-w64, under wine) has of its own: the PE binaries, a caller that
# declares cargf as MSVC's <complex.h> does, and the install tree used as MinGW users use it,
# with the ZIP of it.

# wine's prefix, made once for the build tree, before any test runs: its first start takes
# a while, and tests started at once would each try to make it.
if(CARGF_WINE_PREFIX AND NOT EXISTS ${CARGF_WINE_PREFIX}/system.reg)
  message(STATUS "cargf: making the wine prefix ${CARGF_WINE_PREFIX}")
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init RESULT_VARIABLE wine_status)
  if(NOT wine_status EQUAL 0 OR NOT EXISTS ${CARGF_WINE_PREFIX}/system.reg)
    message(FATAL_ERROR "cargf: wine could not make its prefix ${CARGF_WINE_PREFIX}")
  endif()
endif()

# The proof that a program calls this library's cargf, which each test program makes of its
# own file, as a program of its own: the shell checks run it (OWN_CARGF_PE) before they run a
# program of theirs.
get_directory_property(own_cargf_source CARGF_TEST_PROGRAM_OWN_CARGF_SOURCE)
get_directory_property(own_cargf_definitions CARGF_TEST_PROGRAM_OWN_CARGF_DEFINITIONS)
add_executable(own_cargf_pe support/own_cargf_pe.cpp ${own_cargf_source})
target_compile_definitions(own_cargf_pe PRIVATE ${own_cargf_definitions} CARGF_TEST_SHARED=0)
target_compile_options(own_cargf_pe PRIVATE -Wall -Wextra)
set_target_properties(own_cargf_pe PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)
# The toolchain's runtime linked in, so that it runs under wine with no DLL beside it.
target_link_options(own_cargf_pe PRIVATE -static)

cargf_add_script_test(binaries binaries/check_binaries_windows.sh
  --dll=$<TARGET_FILE:cargf> --import=$<TARGET_LINKER_FILE:cargf> --static=$<TARGET_FILE:cargf_static>
  --profiling=$<TARGET_FILE:cargf_p> --example=${PROJECT_SOURCE_DIR}/examples/cargf_example.c
  --scratch=${CMAKE_CURRENT_BINARY_DIR}/binaries-scratch)

# MSVC's <complex.h> declares cargf on _Fcomplex, a structure of two floats, which Windows x64
# passes in rcx as it passes a float complex, and x86 on the stack as two words, as it does a
# float complex: the same bits must come back.
foreach(flavour IN LISTS cargf_flavours)
  cargf_add_flavour_test(msvc_fcomplex ${flavour} msvc_fcomplex.cpp support/fcomplex_calls.c)
endforeach()

# One C runtime for the program and the DLL: the errno that the DLL's atan2f writes is the
# program's own.
cargf_add_flavour_test(one_runtime shared one_runtime.cpp)

# The install tree, used as a MinGW-w64 user uses it, and the ZIP of it.
if(CARGF_INSTALL)
  set(package_scratch ${CMAKE_CURRENT_BINARY_DIR}/package-scratch)
  set(uses install find-package pkg-config recipe)
  # Where the processor has a target of the other C runtime, its toolchain, which must not take
  # this package.
  if(cargf_fact_OTHER_RUNTIME)
    list(APPEND uses other-runtime)
  endif()
  # docs/windows.md's recipe for MSYS2's UCRT64, with the UCRT cross compiler.
  if(cargf_fact_C_LIBRARY STREQUAL "ucrt")
    list(APPEND uses msys2-ucrt64)
  endif()
  foreach(step IN LISTS uses ITEMS zip)
    cargf_add_script_test(package.${step} package/check_package_windows.sh --step=${step}
      --build=${PROJECT_BINARY_DIR} --source=${PROJECT_SOURCE_DIR} --prefix=${package_scratch}/prefix
      --scratch=${package_scratch} --toolchain-file=${CMAKE_TOOLCHAIN_FILE})
  endforeach()
  set_tests_properties(package.install PROPERTIES FIXTURES_SETUP package_installed)
  list(REMOVE_ITEM uses install)
  list(TRANSFORM uses PREPEND package.)
  set_tests_properties(${uses} PROPERTIES FIXTURES_REQUIRED package_installed)
endif()
