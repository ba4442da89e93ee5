# SPDX-License-Identifier: MIT
#
# Cross-building for WebAssembly with Debian's Emscripten (emcc, em++ and emar, and its own C
# library), its programs run under node:
#   cmake -S . -B build/emscripten -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake -DCARGF_TARGET=emscripten
# Emscripten's own CMake platform file sets up its compilers, archiver, sysroot and the .js
# programs; this file reads it, and gives node to run the programs (for a project's ctest). It
# is what a project of its own takes too, with cargf's install
# (-Dcargf_DIR=PREFIX/lib/cmake/cargf); cargf's tests add their link trace, link flags and
# runner (tests/emscripten_runtime.cmake).
#
# emcc links its programs with system libraries that it builds on first use into its cache
# (em-config CACHE). Debian 12's and 13's packages ship that cache already built, in
# /usr/share/emscripten/cache, and frozen (FROZEN_CACHE in its configuration): a build, cold or
# warm, builds and writes nothing there, and needs no cache of its own. It holds no system
# libraries for ThinLTO, which CMake's link-time optimization asks of Clang: full LTO, whose
# libraries it holds, in its place. (Unstable's emcc ships none, and builds what a link needs
# on first use into its configuration's CACHE: /var/cache/emscripten for root, else the
# user's ~/.cache/emscripten.)
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)

cargf_toolchain_facts()

find_program(cargf_emcc emcc)
find_program(cargf_em_config em-config)
if(NOT cargf_emcc OR NOT cargf_em_config)
  cargf_toolchain_missing("emcc and em-config" ${cargf_fact_DEBIAN_PACKAGES})
endif()
execute_process(COMMAND ${cargf_em_config} EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# The target's binutils (BINUTILS), for the tests: LLVM's, from the folder of the clang that
# emcc runs (its configuration's LLVM_ROOT, and the version that Debian's adds to the name,
# CLANG_ADD_VERSION, where it says one), where they have their plain names.
execute_process(COMMAND ${cargf_em_config} LLVM_ROOT OUTPUT_VARIABLE llvm_root
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${cargf_em_config} CLANG_ADD_VERSION OUTPUT_VARIABLE clang_version
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
set(clang_name clang)
if(status EQUAL 0 AND clang_version)
  set(clang_name clang-${clang_version})
endif()
file(REAL_PATH ${llvm_root}/${clang_name} emcc_clang)
get_filename_component(CARGF_TOOLCHAIN_BINUTILS_DIR ${emcc_clang} DIRECTORY)
set(EMSCRIPTEN_SYSTEM_PROCESSOR ${cargf_fact_PROCESSOR})
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_SYSTEM_NAME ${cargf_fact_SYSTEM})
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/emscripten_full_lto.cmake)

# node, which runs the programs.
cargf_toolchain_emulator(emulator ${cargf_fact_DEBIAN_PACKAGES})
# Emscripten 3.1.6's loader takes node's fetch (node 18 and later) for a browser's, and fetches
# the .wasm by its file path, which fails; without it, node reads the file. node 18 to 22 can
# turn their fetch off; node 24 no longer can (fetch is no longer experimental), and the
# Emscripten that Debian ships with it reads the file under node.
execute_process(COMMAND ${emulator} --no-experimental-fetch -e 0
  RESULT_VARIABLE fetch_status OUTPUT_QUIET ERROR_QUIET)
if(fetch_status EQUAL 0)
  list(APPEND emulator --no-experimental-fetch)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})
