#!/bin/bash
# SPDX-License-Identifier: MIT
# docs/wasi.md's recipe as a user runs it, in a clone (a view of SOURCE_DIR), against the
# install tree PREFIX: its block "clang" builds the example with clang and pkg-config and greps
# the link map for the definition of cargf, which is read here, and its node line runs the
# program, once the runner has proven the program's cargf from that map and its function names
# (support/run_wasi.sh); its block "cmake" builds examples/webassembly (the example linked with
# cargf::cargf_static, and its link map), whose program is proven and run the same way. Each
# must print what the example is expected to print.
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
page=$source/docs/wasi.md
capture compile_block named_block "$page" clang
capture cmake_block named_block "$page" cmake
export PREFIX=$prefix

clone_view "$source" "$scratch"
mkdir -p "$scratch/build/bin"
# The README's clang and cmake are the ones this build ran: the archives are that clang's code
# (the highest version installed that links a WASI program, which plain clang need not be where
# several are installed), and the CMake block's project is configured by this build's CMake.
ln -s "$cc" "$scratch/build/bin/clang"
ln -s "$cmake" "$scratch/build/bin/cmake"
export PATH=$scratch/build/bin:$PATH

# proven_run LINE PROGRAM: the recipe's node LINE, which runs its last word through
# examples/run_wasi.mjs, run in the clone on PROGRAM in its place, through the runner, which
# proves PROGRAM's cargf from its map (PROGRAM.map) and names first; what it prints must be
# what the example prints.
proven_run() {
  local words status=0 output
  read -r -a words <<<"$1"
  [[ ${words[0]} == node && ${words[-2]} == */run_wasi.mjs ]] || fail "the recipe's run is not node's through run_wasi.mjs: $1"
  output=$(cd "$scratch" && bash "$support/run_wasi.sh" "${OBJDUMP:?}" "$fact_EMULATOR_TIMEOUT" \
    "${words[@]:0:${#words[@]}-1}" "$2") || status=$?
  expect "the recipe's run of $2, proven first, exits" "$status" "0"
  expect "the recipe's run of $2 prints what the example prints" \
    "$(diff -u "$source/examples/cargf_example.expected" - <<<"$output" || true)" ""
}

# The compiler's block: its lines up to node's build and read the program; node's runs it.
cp "$source/examples/cargf_example.c" "$scratch/program.c"
run_line=$(lines_matching '^node ' "$compile_block")
status=0
(cd "$scratch" && bash -euo pipefail <<<"$(lines_before '^node ' "$compile_block")") >"$scratch/shown" 2>&1 ||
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
proven_run "$run_line" program.wasm

# The CMake block: its lines up to node's build the project and read its map, as the
# compiler's block does; node's line runs its program, proven first.
status=0
(cd "$scratch" && bash -euo pipefail <<<"$(lines_before '^node ' "$cmake_block")") >"$scratch/cmake.log" 2>&1 ||
  status=$?
((status == 0)) || fail "the recipe's CMake block fails (status $status): $(cat "$scratch/cmake.log")"
run_line=$(lines_matching '^node ' "$cmake_block")
program=$(awk '{ print $NF }' <<<"$run_line")
expect "the recipe's CMake block: the definition of cargf that grep shows in the link map" \
  "$(sed -n 's/^.* \([^ ]*\):(cargf)$/\1/p' "$scratch/cmake.log" | sed 's|.*/||')" "libcargf.a(s_cargf.cpp.obj)"
proven_run "$run_line" "$program"
finish
