#!/bin/bash
# SPDX-License-Identifier: MIT
# The README's Emscripten recipe (its section "WebAssembly: Emscripten, node and the web") as a
# user runs it, against the install tree PREFIX, by STEP:
#   node  its first block: emcc links the example with the link's trace of cargf, and node
#         runs it
#   web   its web block (after the first block's export of PKG_CONFIG_LIBDIR): emcc links the
#         example for the browser, its page is copied beside it, python3's server serves the
#         folder and headless Chromium prints the page once the program has run
# The trace that the link prints must name this install's archive as cargf's one definition;
# then the runner proves the module's cargf from that trace and the module's names before the
# program is run or its page loaded (support/run_emscripten.sh), and what the program prints,
# or the page shows, must be what the example prints.
#
# usage: check_emscripten_recipe.sh --step=node|web --source=SOURCE_DIR --prefix=PREFIX
#          --wasm-objdump=WASM_OBJDUMP --scratch=SCRATCH_DIR
# environment: FACTS (the target's, as a shell file)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"

arguments step source prefix wasm_objdump scratch -- "$@"
source "${FACTS:?}"
require_tool pkg-config pkg-config
support=$source/tests/support
section="WebAssembly: Emscripten, node and the web"
# recipe N: the section's Nth block, its install PREFIX/TARGET and CARGF_SOURCE this build's.
recipe() {
  recipe_block "$source/README.md" "$1" "$section" |
    sed "s|PREFIX/$fact_TARGET|$prefix|g; s|CARGF_SOURCE|$source|g"
}
capture node_block recipe 1

rm -rf "$scratch" && mkdir -p "$scratch"
case $step in
  node)
    build=$(sed '/^node /,$d' <<<"$node_block")
    read -r -a run_line <<<"$(lines_matching '^node ' "$node_block")"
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
    run_line=(bash "$support/load_web_page.sh" "${fact_EMULATOR_TIMEOUT[0]}" "$server_line" "$browser_line")
    ;;
  *) fail "--step is '$step'" ;;
esac
# The program is emcc's output (-o NAME.js), its module NAME.wasm beside it.
program=$(sed -n 's/^emcc .* -o \([^ ]*[.]js\) .*/\1/p' <<<"$build")
[[ -n $program ]] || fail "the recipe's block links no program with emcc -o NAME.js"

# Its build, whose output is the link's trace of cargf (emcc's own messages on stderr).
status=0
(cd "$scratch" && bash -euo pipefail <<<"$build") >"$scratch/$program.trace" 2>"$scratch/build.log" ||
  status=$?
((status == 0)) || fail "the recipe's build fails (status $status): $(cat "$scratch/$program.trace" "$scratch/build.log")"
# Each definition of cargf that the trace names, by its file (this install's archive as
# PREFIX/lib/libcargf.a, followed by its member).
defined=()
while IFS= read -r file; do
  [[ ${file%(*} -ef $prefix/lib/libcargf.a ]] && file="PREFIX/lib/libcargf.a(${file##*(}"
  defined+=("$file")
done < <(sed -n 's/^\(.*\): definition of cargf$/\1/p' "$scratch/$program.trace")
expect "the recipe: the definitions of cargf that the link's trace names" "${defined[*]:-}" \
  "PREFIX/lib/libcargf.a(s_cargf.cpp.o)"

if [[ $step == node && ${run_line[*]} == *--no-experimental-fetch* ]] &&
  ! node --no-experimental-fetch -e 0 2>/dev/null; then
  # As the README says: node 24 no longer takes the switch, and the emcc that is shipped with it
  # reads the module as a file without it.
  echo "node $(node --version) does not take --no-experimental-fetch: its line is run without it"
  kept=()
  for word in "${run_line[@]}"; do [[ $word == --no-experimental-fetch ]] || kept+=("$word"); done
  run_line=("${kept[@]}")
fi
# The runner's emulator is the run's line but its program, which the runner gives it last.
[[ $step == web || ${run_line[-1]} == "$program" ]] || fail "the recipe's node line runs '${run_line[-1]}', not $program"
[[ $step == web ]] || unset 'run_line[-1]'
status=0
output=$(cd "$scratch" && bash "$support/run_emscripten.sh" "$wasm_objdump" "${fact_EMULATOR_TIMEOUT[0]}" \
  "${run_line[@]}" -- "$program") || status=$?
expect "the recipe's program ($step), proven first, exits" "$status" "0"
expect "the recipe's program ($step) prints what the example prints" \
  "$(diff -u "$source/examples/cargf_example.expected" - <<<"$output" || true)" ""
finish
