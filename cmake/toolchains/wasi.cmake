# SPDX-License-Identifier: MIT
#
# Cross-building for WebAssembly under WASI with Debian's clang (--target=COMPILER_TARGET),
# wasi-libc (its headers in /usr/include/TRIPLET, its libraries in /usr/lib/TRIPLET, where
# Debian's clang looks for them), wasm-ld and compiler-rt's wasm32 builtins; its programs run
# under Node.js's WASI:
#   cmake -S . -B build/wasm32-wasi -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasi.cmake -DCARGF_TARGET=wasm32-wasi
# A WASI program is linked whole, and there is no shared library (NO_SHARED_LIBRARY).
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)

cargf_toolchain_facts()

set(CMAKE_SYSTEM_NAME ${cargf_fact_SYSTEM})
set(CMAKE_SYSTEM_PROCESSOR ${cargf_fact_PROCESSOR})
# clang of the version whose LLVM tools (BINUTILS) and compiler-rt the table names.
string(REPLACE "TOOL" "clang" clang_name "${cargf_fact_BINUTILS}")
string(REGEX REPLACE "^llvm-" "" clang_name "${clang_name}")
find_program(cargf_clang ${clang_name})
if(NOT cargf_clang OR NOT EXISTS /usr/lib/${cargf_fact_TRIPLET}/libc.a)
  cargf_toolchain_missing("${clang_name} and wasi-libc (/usr/lib/${cargf_fact_TRIPLET}/libc.a)"
    ${cargf_fact_DEBIAN_PACKAGES})
endif()
set(CMAKE_C_COMPILER ${clang_name})
string(REGEX REPLACE "^clang" "clang++" CMAKE_CXX_COMPILER ${clang_name})
foreach(language C CXX)
  set(CMAKE_${language}_COMPILER_TARGET ${cargf_fact_COMPILER_TARGET})
endforeach()

# LLVM's archiver: GNU ar writes no symbol index for wasm objects, and wasm-ld takes nothing
# from an archive without one. (Link-time optimization's archives too.)
foreach(tool ar ranlib)
  string(TOUPPER ${tool} variable)
  string(REPLACE "TOOL" "${tool}" name "${cargf_fact_BINUTILS}")
  find_program(cargf_target_${tool} ${name})
  if(NOT cargf_target_${tool})
    cargf_toolchain_missing(${name} ${cargf_fact_DEBIAN_PACKAGES})
  endif()
  set(CMAKE_${variable} ${cargf_target_${tool}} CACHE FILEPATH "the target's ${tool}")
  foreach(language C CXX)
    set(CMAKE_${language}_COMPILER_${variable} ${cargf_target_${tool}} CACHE FILEPATH "the target's ${tool}, for LTO")
  endforeach()
endforeach()

# Each link writes its map beside the program (PROGRAM.map), from which the runner proves the
# program's cargf before it runs it. (wasm-ld has no "%" for the output's name in -Map: the
# link rule names it.) An optimized link has clang run binaryen's wasm-opt on the program,
# where it is installed: a whole-program optimizer, which would inline cargf into its callers
# and drop the function names that the runner reads. -O0, last on the link line alone, asks
# for no such step; the code is compiled at the build type's level, and link-time
# optimization is wasm-ld's own, whose level clang does not pass on.
foreach(language C CXX)
  set(CMAKE_${language}_LINK_EXECUTABLE "<CMAKE_${language}_COMPILER> <FLAGS> <CMAKE_${language}_LINK_FLAGS> <LINK_FLAGS> -O0 <OBJECTS> -o <TARGET> -Wl,--Map=<TARGET>.map <LINK_LIBRARIES>")
endforeach()

# wasm-ld 14 links a WASI program at the one layout it has, with or without -pie or -no-pie,
# which clang only warns of: CMake's check of them (check_pie_supported) is answered here.
foreach(language C CXX)
  set(CMAKE_${language}_LINK_PIE_SUPPORTED NO CACHE INTERNAL "PIE (${language})")
  set(CMAKE_${language}_LINK_NO_PIE_SUPPORTED NO CACHE INTERNAL "NO_PIE (${language})")
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/lib/${cargf_fact_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime, through the runner, which proves from the program's link map and symbol table
# that its cargf is this library's, then runs it under Node.js's WASI (run_wasi.mjs) under a
# timeout.
separate_arguments(emulator UNIX_COMMAND "${cargf_fact_EMULATOR}")
list(GET emulator 0 emulator_program)
find_program(cargf_emulator_program ${emulator_program})
if(NOT cargf_emulator_program)
  cargf_toolchain_missing(${emulator_program} ${cargf_fact_DEBIAN_PACKAGES})
endif()
string(REPLACE "TOOL" "objdump" objdump_name "${cargf_fact_BINUTILS}")
find_program(cargf_target_objdump ${objdump_name})
set(cargf_support ${CMAKE_CURRENT_LIST_DIR}/../../tests/support)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${cargf_support}/run_wasi.sh
  ${cargf_target_objdump} ${cargf_fact_EMULATOR_TIMEOUT} ${emulator} ${cargf_support}/run_wasi.mjs)
