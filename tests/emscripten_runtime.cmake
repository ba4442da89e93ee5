# SPDX-License-Identifier: MIT
#
# What cargf's tests add to cmake/toolchains/emscripten.cmake for the programs they run: the
# link's trace of cargf, flags that keep the program's calls of cargf and the functions' names,
# and the runner that proves from both that the program's cargf is this library's before node
# runs it, ending a run that outlives EMULATOR_TIMEOUT (support/run_emscripten.sh).
# Read by tests/CMakeLists.txt and tests/installed_archives/CMakeLists.txt, in their own
# directory scopes, so that the library's own build takes none of it.
include_guard(DIRECTORY)  # the toolchain's emulator is wrapped in the runner once

# wabt's wasm-objdump, which names a linked module's functions and its calls, for the runner.
find_program(cargf_wasm_objdump wasm-objdump)
if(NOT cargf_wasm_objdump)
  cargf_toolchain_missing(wasm-objdump ${cargf_fact_DEBIAN_PACKAGES})
endif()

# Each program's link leaves the linker's trace of cargf beside it (PROGRAM.js.trace), which
# says which file's cargf it took: emcc passes no link map on to wasm-ld.
set(link_tracing bash ${CMAKE_CURRENT_LIST_DIR}/support/link_tracing_cargf.sh)
set(CMAKE_C_LINKER_LAUNCHER ${link_tracing})
set(CMAKE_CXX_LINKER_LAUNCHER ${link_tracing})
# The programs linked at -O1, after the build type's -O3: at -O2 and above emcc's wasm-opt
# inlines cargf into its callers, and no call would reach the library's function; the
# functions' names kept in the module's name section, where the runner finds cargf; and the
# runtime ended when main returns, so that stdout is flushed and node exits with main's status.
string(APPEND CMAKE_EXE_LINKER_FLAGS " -O1 --profiling-funcs -sEXIT_RUNTIME=1")

# The toolchain's node, through the runner.
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/support/run_emscripten.sh
  ${cargf_wasm_objdump} ${cargf_fact_EMULATOR_TIMEOUT} ${CMAKE_CROSSCOMPILING_EMULATOR} --)
