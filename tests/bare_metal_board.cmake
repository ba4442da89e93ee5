# SPDX-License-Identifier: MIT
#
# The emulator's board that the tests' programs run on, for a bare-metal target, whose toolchain
# file (cmake/toolchains/bare-metal.cmake) compiles for the processor and its C library alone:
# read by tests/CMakeLists.txt and tests/installed_archives/CMakeLists.txt, in their own
# directory scopes, so that the library's own build takes none of it. Each test program
# - lies in the memory of the board that the table's EMULATOR models (MEMORY: flash and RAM, for
#   the linker script);
# - returns main's status, takes its arguments and writes through semihosting: picolibc's
#   semihosting start code (its default loops after main) and system calls, with its linker
#   script, which takes MEMORY's symbols; or, with newlib, which has no start code, vector table
#   or linker script for a Cortex-M board (librdimon's start code takes its heap from
#   semihosting's SYS_HEAPINFO, which QEMU places outside the board's RAM), the tests' own
#   (cortex_m_start, CARGF_BOARD_START_SOURCES, compiled into each program) with librdimon's
#   semihosted system calls;
# - writes its link map beside itself (PROGRAM.map), from which the runner proves the program's
#   cargf before it runs it under the emulator, under a timeout: a board whose program never
#   reaches its semihosted exit would run for ever (support/run_semihosted.sh).
# The toolchain file's findings are the tests' facts: NO_CXX_LIBRARY where it found no C++
# library, and CARGF_TOOLCHAIN_NO_PROGRAMS where the C library links no program at all; and
# CARGF_BOARD_NO_TEST_PROGRAMS here, where no C++ headers are to be had for the test programs.

if(CARGF_TOOLCHAIN_NO_CXX_LIBRARY)
  set(cargf_fact_NO_CXX_LIBRARY "${CARGF_TOOLCHAIN_NO_CXX_LIBRARY}")
endif()
if(CARGF_TOOLCHAIN_NO_PROGRAMS)
  return()
endif()

list(GET cargf_fact_MEMORY 0 flash)
list(GET cargf_fact_MEMORY 1 flash_size)
list(GET cargf_fact_MEMORY 2 ram)
list(GET cargf_fact_MEMORY 3 ram_size)
set(board_link_flags "-Wl,--defsym=__flash=${flash} -Wl,--defsym=__flash_size=${flash_size} \
-Wl,--defsym=__ram=${ram} -Wl,--defsym=__ram_size=${ram_size} -Wl,-Map=%.map")
if(cargf_fact_C_LIBRARY STREQUAL "newlib")
  set(start ${CMAKE_CURRENT_LIST_DIR}/cortex_m_start)
  string(PREPEND board_link_flags "--specs=rdimon.specs -nostartfiles -T${start}/cortex_m.ld ")
  set(CARGF_BOARD_START_SOURCES ${start}/vector_table.S ${start}/reset_handler.S
    ${start}/fault_handler.S ${start}/start_program.cpp ${start}/init_fini.cpp ${start}/sbrk.cpp)
else()
  string(PREPEND board_link_flags "--crt0=semihost --oslib=semihost ")
endif()
# Every program of this directory and those below it, and CMake's checks that link one.
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${board_link_flags}")

# Where the toolchain has no C++ library for its C library, the test programs take the
# header-only parts of another compiler's (CXX_HEADERS_FROM), with no exceptions or RTTI, which
# would need its runtime, and link as C programs (cmake/test_programs.cmake): the folders of that
# compiler's <cstdint> and of its bits/c++config.h, as its dependency list names them.
if(cargf_fact_NO_CXX_LIBRARY AND cargf_fact_CXX_HEADERS_FROM)
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/cxx-headers-probe.cpp)
  file(WRITE ${probe} "#include <cstdint>\n#include <bits/c++config.h>\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C --unset=LANGUAGE
      ${cargf_fact_CXX_HEADERS_FROM} -M ${probe}
    RESULT_VARIABLE status OUTPUT_VARIABLE dependencies ERROR_QUIET)
  string(REGEX MATCH "[^ \\\n]+/cstdint[ \\\n]" cstdint "${dependencies} ")
  string(REGEX MATCH "[^ \\\n]+/bits/c[+][+]config[.]h[ \\\n]" config "${dependencies} ")
  if(NOT status EQUAL 0 OR NOT cstdint OR NOT config)
    cargf_toolchain_missing("${cargf_fact_CXX_HEADERS_FROM}'s C++ headers, which the test programs take where ${cargf_fact_NO_CXX_LIBRARY}"
      ${cargf_fact_DEBIAN_PACKAGES})
  endif()
  string(REGEX REPLACE "/cstdint.$" "" cstdint "${cstdint}")
  string(REGEX REPLACE "/bits/c[+][+]config[.]h.$" "" config "${config}")
  # (Each -isystem joined to its folder, since CMake folds repeated options into one.)
  set(CARGF_CXX_HEADERS_FLAGS -nostdinc++ -fno-exceptions -fno-rtti -isystem${cstdint} -isystem${config})
  message(STATUS "cargf: the test programs take the C++ headers of ${cargf_fact_CXX_HEADERS_FROM}: ${cstdint} ${config}")
elseif(cargf_fact_NO_CXX_LIBRARY)
  # The test programs are C++: without a C++ library's headers, none is built, and the tests
  # that run one say why (the C programs' tests still run).
  set(CARGF_BOARD_NO_TEST_PROGRAMS "the test programs are C++, and ${cargf_fact_NO_CXX_LIBRARY}")
endif()

# The emulator, through the runner.
cargf_toolchain_emulator(emulator ${cargf_fact_DEBIAN_PACKAGES})
find_program(cargf_target_nm ${cargf_fact_TRIPLET}-nm)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/support/run_semihosted.sh
  ${cargf_target_nm} ${cargf_fact_EMULATOR_TIMEOUT} ${emulator})
