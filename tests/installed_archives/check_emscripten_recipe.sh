#!/bin/bash
# SPDX-License-Identifier: MIT
# docs/emscripten.md's recipe as a user runs it, in a clone (a view of SOURCE_DIR), against the
# install tree PREFIX, by STEP:
#   node  its block "node": emcc links the example with the link's trace of cargf, and node
#         runs it; then its block "cmake" builds examples/webassembly (the example linked with
#         cargf::cargf_static, with the link options that the page names), whose program node
#         runs the same way
#   web   its block "web": emcc links the example for the browser and its page is copied
#         beside it; then python3's server serves the folder in the background, headless
#         Chromium prints the page once the program has run, and the server is stopped
# The trace that each link prints must name this install's archive as cargf's one definition;
# then the runner proves the module's cargf from that trace and the module's names before the
# program is run or its page loaded (support/run_emscripten.sh), and what the program prints,
# or the page shows, must be what the example prints.
#
# usage: check_emscripten_recipe.sh --step=node|web --source=SOURCE_DIR --prefix=PREFIX
#          --cmake=CMAKE --wasm-objdump=WASM_OBJDUMP --scratch=SCRATCH_DIR
# environment: FACTS (the target's, as a shell file)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"

arguments step source prefix cmake wasm_objdump scratch -- "$@"
source "${FACTS:?}"
require_tool pkg-config pkg-config
support=$source/tests/support
page=$source/docs/emscripten.md
export PREFIX=$prefix

# proven_run DIRECTORY PROGRAM EMULATOR...: PROGRAM (a .js, relative to DIRECTORY, its link's
# trace PROGRAM.trace beside it) run in DIRECTORY by EMULATOR, which the runner gives PROGRAM
# last, once the runner has proven its cargf. The definitions of cargf that the trace names, by their file (this
# install's archive as PREFIX/lib/libcargf.a, followed by its member), must be this archive's
# alone, and what the program prints the example's.
proven_run() {
  local directory=$1 program=$2 file defined=() status=0 output
  shift 2
  while IFS= read -r file; do
    [[ ${file%(*} -ef $prefix/lib/libcargf.a ]] && file="PREFIX/lib/libcargf.a(${file##*(}"
    defined+=("$file")
  done < <(sed -n 's/^\(.*\): definition of cargf$/\1/p' "$directory/$program.trace")
  expect "the recipe: the definitions of cargf that $program's link's trace names" "${defined[*]:-}" \
    "PREFIX/lib/libcargf.a(s_cargf.cpp.o)"
  output=$(cd "$directory" && bash "$support/run_emscripten.sh" "$wasm_objdump" \
    "${fact_EMULATOR_TIMEOUT[0]}" "$@" -- "$program") || status=$?
  expect "the recipe's $program ($step), proven first, exits" "$status" "0"
  expect "the recipe's $program ($step) prints what the example prints" \
    "$(diff -u "$source/examples/cargf_example.expected" - <<<"$output" || true)" ""
}

clone_view "$source" "$scratch"
case $step in
  node)
    capture node_block named_block "$page" node
    build=$(lines_before '^node ' "$node_block")
    read -r -a emulator <<<"$(lines_matching '^node ' "$node_block")"
    # (The line's last word is its program, which the runner gives the emulator.)
    unset 'emulator[-1]'
    cp "$source/examples/cargf_example.c" "$scratch/program.c"
    ;;
  web)
    require_tool chromium chromium
    require_tool python3 python3
    capture web_block named_block "$page" web
    # The lines up to the server's build the page; the server's and those after it load it.
    build=$(lines_before '^python3 -m http[.]server ' "$web_block")
    serve=$(lines_from '^python3 -m http[.]server ' "$web_block")
    [[ -n $serve ]] || fail "the recipe's web block starts no python3 -m http.server"
    emulator=(bash "$support/load_web_page.sh" "${fact_EMULATOR_TIMEOUT[0]}" "$serve")
    ;;
  *) fail "--step is '$step'" ;;
esac
# The block's program is emcc's output (-o NAME.js), its module NAME.wasm beside it; its build's
# output is the link's trace of cargf (emcc's own messages are on stderr).
program=$(sed -n 's/^emcc .* -o \([^ ]*[.]js\) .*/\1/p' <<<"$build")
[[ -n $program ]] || fail "the recipe's block links no program with emcc -o NAME.js"
status=0
(cd "$scratch" && bash -euo pipefail <<<"$build") >"$scratch/build.trace" 2>"$scratch/build.log" || status=$?
((status == 0)) || fail "the recipe's build fails (status $status): $(cat "$scratch/build.trace" "$scratch/build.log")"
mv "$scratch/build.trace" "$scratch/$program.trace"
proven_run "$scratch" "$program" "${emulator[@]}"

if [[ $step == node ]]; then
  # The CMake block, with this build's CMake as the page's cmake: its lines up to node's
  # build the project, whose build's output holds its link's trace; node's line runs its
  # program, proven first.
  capture cmake_block named_block "$page" cmake
  mkdir -p "$scratch/build/bin"
  ln -s "$cmake" "$scratch/build/bin/cmake"
  status=0
  (cd "$scratch" && export PATH=$scratch/build/bin:$PATH &&
    bash -euo pipefail <<<"$(lines_before '^node ' "$cmake_block")") >"$scratch/cmake.log" 2>&1 || status=$?
  ((status == 0)) || fail "the recipe's CMake block fails (status $status): $(cat "$scratch/cmake.log")"
  read -r -a emulator <<<"$(lines_matching '^node ' "$cmake_block")"
  program=${emulator[-1]}
  unset 'emulator[-1]'
  lines_matching ': (definition of|reference to) cargf$' "$(<"$scratch/cmake.log")" >"$scratch/$program.trace"
  proven_run "$scratch" "$program" "${emulator[@]}"
fi
finish
