#!/bin/bash
# SPDX-License-Identifier: MIT
# The README's Emscripten recipe (its section "WebAssembly: Emscripten, node and the web") as a
# user runs it, against the install tree PREFIX, by STEP:
#   node  its first block: emcc links the example with the link's trace of cargf, and node
#         runs it; then its CMake block configures a project of the user's (recipe_project:
#         the example linked with cargf::cargf_static, with the link options that the README
#         says to add), whose program node runs the same way
#   web   its web block (after the first block's export of PKG_CONFIG_LIBDIR): emcc links the
#         example for the browser, its page is copied beside it, python3's server serves the
#         folder and headless Chromium prints the page once the program has run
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
section="WebAssembly: Emscripten, node and the web"
# recipe N: the section's Nth block, its install PREFIX/TARGET and CARGF_SOURCE this build's.
recipe() { recipe_for_install "$source/README.md" "$1" "$section" "$prefix" "$source" "$fact_TARGET"; }
capture node_block recipe 1

# proven_run DIRECTORY PROGRAM EMULATOR...: PROGRAM (a .js in DIRECTORY, its link's trace
# PROGRAM.trace beside it) run by EMULATOR, which the runner gives PROGRAM last, once the runner
# has proven its cargf. The definitions of cargf that the trace names, by their file (this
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

rm -rf "$scratch" && mkdir -p "$scratch"
case $step in
  node)
    build=$(sed '/^node /,$d' <<<"$node_block")
    read -r -a emulator <<<"$(lines_matching '^node ' "$node_block")"
    if [[ " ${emulator[*]} " == *" --no-experimental-fetch "* ]] && ! node --no-experimental-fetch -e 0 2>/dev/null; then
      # As the README says: node 24 no longer takes the switch, and the emcc that is shipped
      # with it reads the module as a file without it.
      echo "node $(node --version) does not take --no-experimental-fetch: its line is run without it"
      kept=()
      for word in "${emulator[@]}"; do [[ $word == --no-experimental-fetch ]] || kept+=("$word"); done
      emulator=("${kept[@]}")
    fi
    # (The line's last word is its program, which the runner gives the emulator.)
    unset 'emulator[-1]'
    cp "$source/examples/cargf_example.c" "$scratch/program.c"
    ;;
  web)
    require_tool chromium chromium
    require_tool python3 python3
    capture web_block recipe 2
    build="$(lines_matching '^export ' "$node_block")
$(sed '/^python3 /,$d' <<<"$web_block")"
    server_line=$(lines_matching '^python3 -m http[.]server ' "$web_block")
    browser_line=$(lines_matching '^chromium ' "$web_block")
    [[ -n $server_line && -n $browser_line ]] || fail "the recipe's web block has no server's line or no chromium's"
    emulator=(bash "$support/load_web_page.sh" "${fact_EMULATOR_TIMEOUT[0]}" "$server_line" "$browser_line")
    ;;
  *) fail "--step is '$step'" ;;
esac
# The block's program is emcc's output (-o NAME.js), its module NAME.wasm beside it; its build's
# output is the link's trace of cargf (emcc's own messages are on stderr).
program=$(sed -n 's/^emcc .* -o \([^ ]*[.]js\) .*/\1/p' <<<"$build")
[[ -n $program ]] || fail "the recipe's block links no program with emcc -o NAME.js"
status=0
(cd "$scratch" && bash -euo pipefail <<<"$build") >"$scratch/$program.trace" 2>"$scratch/build.log" ||
  status=$?
((status == 0)) || fail "the recipe's build fails (status $status): $(cat "$scratch/$program.trace" "$scratch/build.log")"
proven_run "$scratch" "$program" "${emulator[@]}"

if [[ $step == node ]]; then
  # The CMake block, with this build's CMake as the README's cmake, in the user's project, whose
  # build's output holds its link's trace.
  capture cmake_block recipe 3
  project=$scratch/project
  mkdir -p "$project/bin"
  ln -s "$cmake" "$project/bin/cmake"
  cp "$source/examples/cargf_example.c" "$source/tests/installed_archives/recipe_project/CMakeLists.txt" "$project/"
  status=0
  (cd "$project" && export PATH=$project/bin:$PATH && bash -euo pipefail <<<"$cmake_block" &&
    cmake --build build) >"$project.log" 2>&1 || status=$?
  ((status == 0)) || fail "the recipe's CMake project does not build (status $status): $(cat "$project.log")"
  lines_matching ': (definition of|reference to) cargf$' "$(<"$project.log")" >"$project/build/program.js.trace"
  proven_run "$project" build/program.js "${emulator[@]}"
fi
finish
