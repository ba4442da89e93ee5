# SPDX-License-Identifier: MIT
#
# What cargf's tests add to cmake/toolchains/wasi.cmake for the programs they run: each link
# writes its map beside the program (PROGRAM.map), and the runner proves from it, and from the
# program's function names, that the program's cargf is this library's before it runs it
# under Node.js's WASI, ending a run that outlives EMULATOR_TIMEOUT (support/run_wasi.sh).
# Read by tests/CMakeLists.txt and tests/installed_archives/CMakeLists.txt, in their own
# directory scopes, so that the library's own build takes none of it.
#
# wasm-ld has no "%" for the output's name in -Map: the link rule names it. -O0, last on the
# link line alone, asks clang for no wasm-opt after the link, which would drop the function
# names that the runner reads and might inline cargf into its callers; the code is compiled at
# the build type's level, and link-time optimization is wasm-ld's own, whose level clang does
# not pass on.
include_guard(DIRECTORY)  # the toolchain's emulator is wrapped in the runner once
foreach(language C CXX)
  set(CMAKE_${language}_LINK_EXECUTABLE "<CMAKE_${language}_COMPILER> <FLAGS> <CMAKE_${language}_LINK_FLAGS> <LINK_FLAGS> -O0 <OBJECTS> -o <TARGET> -Wl,--Map=<TARGET>.map <LINK_LIBRARIES>")
endforeach()

# The toolchain's runtime (Node.js's WASI through examples/run_wasi.mjs), through the runner.
string(REPLACE "TOOL" "objdump" objdump_name "${cargf_fact_BINUTILS}")
find_program(cargf_target_objdump ${objdump_name} PATHS ${CARGF_TOOLCHAIN_BINUTILS_DIR} NO_DEFAULT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/support/run_wasi.sh
  ${cargf_target_objdump} ${cargf_fact_EMULATOR_TIMEOUT} ${CMAKE_CROSSCOMPILING_EMULATOR})
