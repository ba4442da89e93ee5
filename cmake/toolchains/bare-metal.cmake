# SPDX-License-Identifier: MIT
#
# Cross-building for a bare-metal processor (no operating system) with Debian's bare-metal GCC
# (gcc-TRIPLET) and the C library that the table names (C_LIBRARY): picolibc (picolibc-TRIPLET),
# or newlib (libnewlib-TRIPLET, the compiler's own default):
#   cmake -S . -B build/cortex-m4f -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/bare-metal.cmake -DCARGF_TARGET=cortex-m4f
# It compiles and links for the processor and its C library alone: each processor and float ABI
# is its own build (CPU_FLAGS), since a hard-float program cannot link a soft-float object, and
# the C library's multilib is chosen by them. A board's start code, vector table, linker script
# and console are the firmware's (examples/firmware has one of each); cargf's tests bring the
# emulator's board of their own (tests/bare_metal_board.cmake).
#
# Where the C library's files lie, and whether it has a C++ library and a build for the
# processor's flags, are the toolchain release's to decide (picolibc 1.8.12 moved its specs from
# /usr/lib/picolibc/TRIPLET to /usr/TRIPLET/lib): the compiler is asked, each time this is read.
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)

cargf_toolchain_facts()

set(CMAKE_SYSTEM_NAME ${cargf_fact_SYSTEM})
set(CMAKE_SYSTEM_PROCESSOR ${cargf_fact_PROCESSOR})
find_program(cargf_cross_c_compiler ${cargf_fact_TRIPLET}-gcc)
if(NOT cargf_cross_c_compiler)
  cargf_toolchain_missing(${cargf_fact_TRIPLET}-gcc ${cargf_fact_DEBIAN_PACKAGES})
endif()
set(CMAKE_C_COMPILER ${cargf_fact_TRIPLET}-gcc)

# cargf_bare_metal_ask(OUT ARG...): what the C compiler prints for ARGs, in the C locale.
function(cargf_bare_metal_ask out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C --unset=LANGUAGE
    ${cargf_cross_c_compiler} ${ARGN} OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${answer}" PARENT_SCOPE)
endfunction()

# cargf_bare_metal_probe(STATUS ERROR COMPILER ARG...): COMPILER's exit status and first line
# of complaint for the processor's flags and ARGs, in the C locale.
function(cargf_bare_metal_probe status_out error_out compiler)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C --unset=LANGUAGE ${compiler}
      ${cargf_fact_CPU_FLAGS} ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE error OUTPUT_QUIET)
  string(REGEX MATCH "[^\n]*(cannot|undefined|error)[^\n]*" error "${error}")
  set(${status_out} ${status} PARENT_SCOPE)
  set(${error_out} "${error}" PARENT_SCOPE)
endfunction()

# The C library's specs (picolibc's own; newlib's stubs of the system calls, for newlib, the
# compiler's own): the compiler gives the file's path where it has it, and its bare name where not.
if(cargf_fact_C_LIBRARY STREQUAL "newlib")
  # (newlib's libgloss gives nosys.specs, which picolibc, whose libc.a may lie in the same folder, does not.)
  cargf_bare_metal_ask(c_library_file ${cargf_fact_CPU_FLAGS} -print-file-name=nosys.specs)
  set(c_library_flags "")
  set(cxx_library_flags "")
  # (A program of newlib's own links with its stubs of the system calls, which a firmware's replace.)
  set(probe_flags --specs=nosys.specs)
else()
  cargf_bare_metal_ask(c_library_file -print-file-name=picolibc.specs)
  # Its headers, start files and libraries in place of the compiler's default C library: its
  # specs for C, and for C++ the ones that add the C++ library's constructors' sections.
  set(c_library_flags --specs=picolibc.specs)
  set(cxx_library_flags --specs=picolibcpp.specs)
  set(probe_flags ${c_library_flags})
endif()
if(NOT IS_ABSOLUTE "${c_library_file}" OR NOT EXISTS "${c_library_file}")
  cargf_toolchain_missing("${cargf_fact_C_LIBRARY} for ${cargf_fact_TRIPLET}" ${cargf_fact_DEBIAN_PACKAGES})
endif()
get_filename_component(c_library_root "${c_library_file}" DIRECTORY)

# Whether the C library has a build for the processor's flags: a program of its own, with its
# default start code and layout, links. (GCC 14 maps -march=rv64gc -mabi=lp64d to the multilib
# folder rv64imafdc/lp64d, which Debian 13's picolibc does not have.) Where not,
# CARGF_TOOLCHAIN_NO_PROGRAMS says why, for the tests, which link none then.
# Whether there is a C++ library for the C library and the flags: its <cstdint> compiles, and
# where programs link, a C++ program links with it (newlib's, whose programs need a firmware's
# system calls, is asked for its libstdc++.a). Where not (Debian 12 has none for
# riscv64-unknown-elf), CARGF_TOOLCHAIN_NO_CXX_LIBRARY says why, for the tests.
# Asked once, in the project's own configure; CMake's checks are given the answers.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CARGF_TOOLCHAIN_NO_PROGRAMS CARGF_TOOLCHAIN_NO_CXX_LIBRARY)
if(NOT DEFINED CARGF_TOOLCHAIN_NO_CXX_LIBRARY)
  set(probe_folder ${CMAKE_BINARY_DIR}/CMakeFiles/cargf-bare-metal-probe)
  file(WRITE ${probe_folder}/probe.c "int main(void) { return 0; }\n")
  file(WRITE ${probe_folder}/probe.cpp "#include <cstdint>\nint main() { return INT8_C(0); }\n")
  list(JOIN cargf_fact_CPU_FLAGS " " flags)
  # Compiled first, which must work whatever the C library has: a failure that is not the
  # link's (a full disk) stops here, rather than leave the tests out.
  cargf_bare_metal_probe(status error ${cargf_cross_c_compiler} ${probe_flags}
    -c ${probe_folder}/probe.c -o ${probe_folder}/probe.o)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cargf: ${cargf_fact_TRIPLET}-gcc compiles no C program for ${flags}: ${error}")
  endif()
  cargf_bare_metal_probe(status error ${cargf_cross_c_compiler} ${probe_flags}
    ${probe_folder}/probe.o -o ${probe_folder}/probe.elf)
  set(CARGF_TOOLCHAIN_NO_PROGRAMS "")
  if(NOT status EQUAL 0)
    cargf_bare_metal_ask(multilib ${cargf_fact_CPU_FLAGS} -print-multi-directory)
    set(CARGF_TOOLCHAIN_NO_PROGRAMS "${cargf_fact_C_LIBRARY} here links no program for ${flags} (its multilib folder for them is ${multilib}, by -print-multi-directory): ${error}")
  endif()

  # The C++ library's headers (a check that writes nothing), then where programs link, its link.
  cargf_bare_metal_probe(status error ${cargf_fact_TRIPLET}-g++ ${cxx_library_flags}
    -fsyntax-only ${probe_folder}/probe.cpp)
  if(status EQUAL 0 AND cargf_fact_C_LIBRARY STREQUAL "newlib")
    cargf_bare_metal_ask(cxx_library ${cargf_fact_CPU_FLAGS} -print-file-name=libstdc++.a)
    if(NOT IS_ABSOLUTE "${cxx_library}")
      set(status 1)
      set(error "no libstdc++.a")
    endif()
  elseif(status EQUAL 0 AND NOT CARGF_TOOLCHAIN_NO_PROGRAMS)
    cargf_bare_metal_probe(status error ${cargf_fact_TRIPLET}-g++ ${cxx_library_flags}
      ${probe_folder}/probe.cpp -o ${probe_folder}/probe_cxx.elf)
  endif()
  set(CARGF_TOOLCHAIN_NO_CXX_LIBRARY "")
  if(NOT status EQUAL 0)
    set(CARGF_TOOLCHAIN_NO_CXX_LIBRARY "no C++ library here for ${cargf_fact_TRIPLET} with ${cargf_fact_C_LIBRARY} and ${flags} (${error}; Debian names it libstdc++-${cargf_fact_PACKAGE_TRIPLET}-${cargf_fact_C_LIBRARY}, or libstdc++-${cargf_fact_PACKAGE_TRIPLET}, where the release has one)")
  endif()
endif()

if(CARGF_TOOLCHAIN_NO_PROGRAMS OR cargf_fact_C_LIBRARY STREQUAL "newlib")
  # CMake's checks build a library in place of a program: newlib's programs link only with the
  # system calls that a firmware gives (its own, or newlib's nosys.specs or rdimon.specs).
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
endif()
if(CARGF_TOOLCHAIN_NO_CXX_LIBRARY)
  # The gcc driver compiles C++ as g++ does, and links no C++ library; with the C library's C
  # specs, since picolibcpp.specs is for its C++ library (with GCC 15's crtbegin.o, the gcc
  # driver's link with it fails: the frame registration names the .eh_frame that picolibc.ld
  # discards).
  # And none of a C++ library's headers, which are not there or not for these flags: the
  # library's <math.h> is the C library's own.
  set(CMAKE_CXX_COMPILER ${cargf_fact_TRIPLET}-gcc)
  set(cxx_library_flags ${c_library_flags} -nostdinc++)
else()
  set(CMAKE_CXX_COMPILER ${cargf_fact_TRIPLET}-g++)
endif()

# The processor's flags compile and link alike, with the C library's.
list(JOIN cargf_fact_CPU_FLAGS " " cpu_flags)
list(JOIN c_library_flags " " c_flags)
list(JOIN cxx_library_flags " " cxx_flags)
set(CMAKE_C_FLAGS_INIT "${cpu_flags} ${c_flags}")
set(CMAKE_CXX_FLAGS_INIT "${cpu_flags} ${cxx_flags}")
set(CMAKE_ASM_FLAGS_INIT "${cpu_flags}")
# The C compiler's line for scripts that compile and link by hand (tests/CMakeLists.txt).
set(CARGF_TOOLCHAIN_C_FLAGS ${cargf_fact_CPU_FLAGS} ${c_library_flags})
# (The toolchain's own start and end objects carry no .note.GNU-stack, and a processor without
# an MMU has no stack to mark executable or not: ld's warning about them says nothing here.)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--no-warn-execstack")

cargf_toolchain_root(${c_library_root})
