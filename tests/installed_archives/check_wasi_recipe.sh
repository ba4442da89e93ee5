#!/bin/bash
# SPDX-License-Identifier: MIT
# The README's WASI recipe (its section "WebAssembly: WASI, with wasi-libc") as a user runs it,
# against the install tree PREFIX: its compiler's block builds the example with clang and
# pkg-config and greps the link map for the definition of cargf, which is read here, and its
# node line runs the program, once the runner has proven the program's cargf from that map and
# its function names (support/run_wasi.sh); its CMake block configures a project of the user's
# (recipe_project: the example linked with cargf::cargf_static, and the map that the README says
# to ask for), whose program is proven and run the same way. Each must print what the example
# is expected to print.
#
# usage: check_wasi_recipe.sh --source=SOURCE_DIR --prefix=PREFIX --cc=C_COMPILER
#          --cmake=CMAKE --scratch=SCRATCH_DIR
# environment: FACTS (the target's, as a shell file), OBJDUMP (the target's)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"

arguments source prefix cc cmake scratch -- "$@"
source "${FACTS:?}"
require_tool pkg-config pkg-config
support=$source/tests/support
section="WebAssembly: WASI, with wasi-libc"
# recipe N: the section's Nth block, its install PREFIX/TARGET and CARGF_SOURCE this build's.
recipe() { recipe_for_install "$source/README.md" "$1" "$section" "$prefix" "$source" "$fact_TARGET"; }
capture compile_block recipe 2
capture cmake_block recipe 3

rm -rf "$scratch" && mkdir -p "$scratch/bin"
# The README's clang and cmake are the ones this build ran: the archives are that clang's code
# (the highest version installed that links a WASI program, which plain clang need not be where
# several are installed), and the CMake block's project is configured by this build's CMake.
ln -s "$cc" "$scratch/bin/clang"
ln -s "$cmake" "$scratch/bin/cmake"
export PATH=$scratch/bin:$PATH

# proven_run LINE DIRECTORY PROGRAM: the recipe's node LINE, which runs PROGRAM.wasm (its last
# word) through examples/run_wasi.mjs, run in DIRECTORY on PROGRAM in its place, through the
# runner, which proves PROGRAM's cargf from its map (PROGRAM.map) and names first; what it
# prints must be what the example prints.
proven_run() {
  local words status=0 output
  read -r -a words <<<"$1"
  [[ ${words[0]} == node && ${words[-1]} == *.wasm ]] || fail "the recipe's run is not node's on a .wasm: $1"
  output=$(cd "$2" && bash "$support/run_wasi.sh" "${OBJDUMP:?}" "$fact_EMULATOR_TIMEOUT" \
    "${words[@]:0:${#words[@]}-1}" "$3") || status=$?
  expect "the recipe's run of $3, proven first, exits" "$status" "0"
  expect "the recipe's run of $3 prints what the example prints" \
    "$(diff -u "$source/examples/cargf_example.expected" - <<<"$output" || true)" ""
}

# The compiler's block: its lines up to node's build and read the program; node's runs it.
cp "$source/examples/cargf_example.c" "$scratch/program.c"
run_line=$(lines_matching '^node ' "$compile_block")
status=0
(cd "$scratch" && sed '/^node /,$d' <<<"$compile_block" | bash -euo pipefail) >"$scratch/shown" 2>&1 ||
  status=$?
((status == 0)) || fail "the recipe's build fails (status $status): $(cat "$scratch/shown")"
# The map's lines that grep shows, each "... FILE:(cargf)", by their file (this install's
# archive as PREFIX/lib/libcargf.a, followed by its member).
defined=()
while IFS= read -r file; do
  [[ ${file%(*} -ef $prefix/lib/libcargf.a ]] && file="PREFIX/lib/libcargf.a(${file##*(}"
  defined+=("$file")
done < <(sed -n 's/^.* \([^ ]*\):(cargf)$/\1/p' "$scratch/shown")
expect "the recipe: the definitions of cargf that grep shows in the link map" "${defined[*]:-}" \
  "PREFIX/lib/libcargf.a(s_cargf.cpp.obj)"
# The runner reads the map beside the program by the name that the tests' links give it.
ln -s program.map "$scratch/program.wasm.map"
proven_run "$run_line" "$scratch" program.wasm

# The CMake block, in the user's project, and its program built and run as the compiler's is.
project=$scratch/project
mkdir -p "$project"
cp "$source/examples/cargf_example.c" "$source/tests/installed_archives/recipe_project/CMakeLists.txt" "$project/"
status=0
(cd "$project" && bash -euo pipefail <<<"$cmake_block" && cmake --build build) >"$project.log" 2>&1 ||
  status=$?
((status == 0)) || fail "the recipe's CMake project does not build (status $status): $(cat "$project.log")"
proven_run "$run_line" "$project" build/program
finish
