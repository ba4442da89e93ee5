# SPDX-License-Identifier: MIT
#
# Cross-building for a bare-metal processor (no operating system) with Debian's bare-metal GCC
# (gcc-TRIPLET) and the C library that the table names (C_LIBRARY): picolibc (picolibc-TRIPLET),
# or newlib (libnewlib-TRIPLET, the compiler's own default); its programs run under
# qemu-system-* with semihosting, which gives them stdout, their arguments and the status that
# main returns:
#   cmake -S . -B build/cortex-m4f -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/bare-metal.cmake -DCARGF_TARGET=cortex-m4f
# Each processor and float ABI is its own build (CPU_FLAGS): a hard-float program cannot
# link a soft-float object, and the C library's multilib for the flags is chosen by them.
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)

cargf_toolchain_facts()

set(CMAKE_SYSTEM_NAME ${cargf_fact_SYSTEM})
set(CMAKE_SYSTEM_PROCESSOR ${cargf_fact_PROCESSOR})
find_program(cargf_cross_c_compiler ${cargf_fact_TRIPLET}-gcc)
if(cargf_fact_C_LIBRARY STREQUAL "newlib")
  set(c_library_root /usr/lib/${cargf_fact_TRIPLET}/newlib)
  set(c_library_file ${c_library_root}/rdimon.specs)
else()
  set(c_library_root /usr/lib/picolibc/${cargf_fact_TRIPLET})
  set(c_library_file ${c_library_root}/picolibc.specs)
endif()
if(NOT cargf_cross_c_compiler OR NOT EXISTS ${c_library_file})
  cargf_toolchain_missing("${cargf_fact_TRIPLET}-gcc and ${c_library_file}" ${cargf_fact_DEBIAN_PACKAGES})
endif()
set(CMAKE_C_COMPILER ${cargf_fact_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${cargf_fact_TRIPLET}-g++)
if(cargf_fact_NO_CXX_LIBRARY)
  # The gcc driver compiles C++ as g++ does, and links no C++ library, where there is none.
  set(CMAKE_CXX_COMPILER ${cargf_fact_TRIPLET}-gcc)
endif()

# The processor's flags compile and link alike. A program returns main's status through
# semihosting and writes through it; it lies in the memory of the board that the emulator
# models (MEMORY: flash and RAM, for the linker script); each link writes its map beside the
# program (PROGRAM.map), from which the runner proves the program's cargf before it runs it.
list(JOIN cargf_fact_CPU_FLAGS " " cpu_flags)
list(GET cargf_fact_MEMORY 0 flash)
list(GET cargf_fact_MEMORY 1 flash_size)
list(GET cargf_fact_MEMORY 2 ram)
list(GET cargf_fact_MEMORY 3 ram_size)
set(memory_flags "-Wl,--defsym=__flash=${flash} -Wl,--defsym=__flash_size=${flash_size} \
-Wl,--defsym=__ram=${ram} -Wl,--defsym=__ram_size=${ram_size} -Wl,-Map=%.map")
if(cargf_fact_C_LIBRARY STREQUAL "newlib")
  # newlib is the compiler's own C library, and its C++ library's: no specs to compile with.
  # Its semihosted system calls are librdimon's (rdimon.specs), but it has no start code, vector
  # table or linker script for a Cortex-M board (rdimon's start code takes its heap from
  # semihosting's SYS_HEAPINFO, which QEMU places outside the board's RAM): the tests' own
  # (tests/cortex_m_start), whose sources each test program is built with
  # (CARGF_TOOLCHAIN_START_SOURCES) and whose linker script every link takes.
  set(start ${CMAKE_CURRENT_LIST_DIR}/../../tests/cortex_m_start)
  set(CARGF_TOOLCHAIN_C_FLAGS ${cargf_fact_CPU_FLAGS})
  set(CMAKE_C_FLAGS_INIT "${cpu_flags}")
  set(CMAKE_CXX_FLAGS_INIT "${cpu_flags}")
  set(CMAKE_EXE_LINKER_FLAGS_INIT "--specs=rdimon.specs -nostartfiles -T${start}/cortex_m.ld ${memory_flags}")
  set(CARGF_TOOLCHAIN_START_SOURCES ${start}/vector_table.S ${start}/reset_handler.S
    ${start}/fault_handler.S ${start}/start_program.cpp ${start}/init_fini.cpp ${start}/sbrk.cpp)
else()
  # picolibc's headers, start files and libraries in place of the toolchain's default C
  # library: its specs for C, and for C++ the ones that add the C++ library's constructors'
  # sections; its semihosting start code (its default loops after main) and system calls,
  # and its linker script, which takes MEMORY's symbols.
  set(CARGF_TOOLCHAIN_C_FLAGS ${cargf_fact_CPU_FLAGS} --specs=picolibc.specs)
  set(CMAKE_C_FLAGS_INIT "${cpu_flags} --specs=picolibc.specs")
  set(CMAKE_CXX_FLAGS_INIT "${cpu_flags} --specs=picolibcpp.specs")
  set(CMAKE_EXE_LINKER_FLAGS_INIT "--crt0=semihost --oslib=semihost ${memory_flags}")
endif()
set(CMAKE_ASM_FLAGS_INIT "${cpu_flags}")
# The shell checks' C compiler takes the C line as CARGF_TOOLCHAIN_C_FLAGS (tests/CMakeLists.txt).
# (The toolchain's own start and end objects, and librdimon's, carry no .note.GNU-stack, and a
# processor without an MMU has no stack to mark executable or not: ld's warning about them
# says nothing here.)
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--no-warn-execstack")

# Where the toolchain has no C++ library (NO_CXX_LIBRARY), the test programs take the header-only
# parts of the one that the table names (CXX_HEADERS), with no exceptions or RTTI, which would
# need its runtime, and link as C programs (cmake/test_programs.cmake).
if(cargf_fact_NO_CXX_LIBRARY)
  set(CARGF_CXX_HEADERS_FLAGS -nostdinc++ -fno-exceptions -fno-rtti)
  foreach(directory IN LISTS cargf_fact_CXX_HEADERS)
    # (Each -isystem joined to its folder, since CMake folds repeated options into one.)
    list(APPEND CARGF_CXX_HEADERS_FLAGS -isystem${directory})
  endforeach()
endif()

cargf_toolchain_root(${c_library_root})

# The emulator, through the runner, which proves from the program's link map and symbol table
# that its cargf is this library's, then runs it under a timeout: a board whose program never
# reaches its semihosted exit would run for ever.
cargf_toolchain_emulator(emulator ${cargf_fact_DEBIAN_PACKAGES})
find_program(cargf_target_nm ${cargf_fact_TRIPLET}-nm)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/../../tests/support/run_semihosted.sh
  ${cargf_target_nm} ${cargf_fact_EMULATOR_TIMEOUT} ${emulator})
