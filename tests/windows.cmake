# SPDX-License-Identifier: MIT
#
# The tests that Windows (MinGW-w64, under wine) has of its own: the PE binaries, gprof's count
# of a profiled program, a caller that declares cargf as MSVC's <complex.h> does, and the
# install tree used as MinGW users use it, with the ZIP of it.

# wine's prefix, made once for the build tree, before any test runs: its first start takes
# a while, and tests started at once would each try to make it.
if(CARGF_WINE_PREFIX AND NOT EXISTS ${CARGF_WINE_PREFIX}/system.reg)
  message(STATUS "cargf: making the wine prefix ${CARGF_WINE_PREFIX}")
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init RESULT_VARIABLE wine_status)
  if(NOT wine_status EQUAL 0 OR NOT EXISTS ${CARGF_WINE_PREFIX}/system.reg)
    message(FATAL_ERROR "cargf: wine could not make its prefix ${CARGF_WINE_PREFIX}")
  endif()
endif()

# The C compiler as the scripts run it: with the target, sysroot and linker that CMake gives
# it for Clang.
set(target_cc ${CMAKE_C_COMPILER})
if(CMAKE_C_COMPILER_TARGET)
  list(APPEND target_cc --target=${CMAKE_C_COMPILER_TARGET})
endif()
if(CMAKE_SYSROOT)
  list(APPEND target_cc --sysroot=${CMAKE_SYSROOT})
endif()
separate_arguments(exe_link_flags UNIX_COMMAND "${CMAKE_EXE_LINKER_FLAGS}")
list(APPEND target_cc ${exe_link_flags})
list(JOIN target_cc " " target_cc)
# A profiled program's flags: -pg, and what the library's own profiling build needs besides.
list(JOIN cargf_target_profiling_flags " " profiling_flags)
set(profile_flags "-pg ${profiling_flags}")

find_program(cargf_target_gprof_program ${cargf_target_triplet}-gprof)
if(NOT cargf_target_gprof_program)
  message(FATAL_ERROR "cargf: the tests need ${cargf_target_triplet}-gprof (Debian: ${cargf_target_debian_packages})")
endif()
list(APPEND script_environment "CC=${target_cc}" "PROFILE_FLAGS=${profile_flags}"
  GPROF=${cargf_target_gprof_program} INCLUDE_DIR=${PROJECT_SOURCE_DIR}/include)

cargf_add_script_test(binaries binaries/check_binaries_windows.sh
  $<TARGET_FILE:cargf> $<TARGET_LINKER_FILE:cargf> $<TARGET_FILE:cargf_static>
  $<TARGET_FILE:cargf_p> ${PROJECT_SOURCE_DIR}/examples/cargf_example.c
  ${CMAKE_CURRENT_BINARY_DIR}/binaries-scratch)

# The profiler counts every call of a profiled program run under wine.
cargf_add_script_test(gprof binaries/check_gprof_windows.sh $<TARGET_FILE:cargf_p>
  ${PROJECT_SOURCE_DIR}/examples/cargf_example.c ${PROJECT_SOURCE_DIR}/examples/cargf_example.expected
  ${CMAKE_CURRENT_BINARY_DIR}/gprof-scratch)

# MSVC's <complex.h> declares cargf on _Fcomplex, a structure of two floats, which Windows x64
# passes in rcx as it passes a float complex, and x86 on the stack as two words, as it does a
# float complex: the same bits must come back.
foreach(flavour IN LISTS cargf_flavours)
  cargf_add_flavour_test(msvc_fcomplex ${flavour} msvc_fcomplex.cpp support/fcomplex_calls.c)
endforeach()

# The install tree, used as a MinGW-w64 user uses it, and the ZIP of it.
if(CARGF_INSTALL)
  set(package_scratch ${CMAKE_CURRENT_BINARY_DIR}/package-scratch)
  foreach(step install find-package pkg-config zip)
    cargf_add_script_test(package.${step} package/check_package_windows.sh ${step}
      ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${package_scratch}/prefix ${package_scratch}
      ${CMAKE_TOOLCHAIN_FILE})
  endforeach()
  set_tests_properties(package.install PROPERTIES FIXTURES_SETUP package_installed)
  set_tests_properties(package.find-package package.pkg-config PROPERTIES FIXTURES_REQUIRED package_installed)
endif()
