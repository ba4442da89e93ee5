#!/bin/bash
# SPDX-License-Identifier: MIT
# The example on a web page, as an Emscripten user ships it: built for the browser against the
# installed static archive by pkg-config's command line (the README's recipe for the web), with
# the example's page (examples/cargf_example.html) beside it, and loaded in headless Chromium
# from a server on 127.0.0.1. Before the page is loaded, the runner proves from the link's trace
# and the module's names that the module's cargf is the archive's (support/run_emscripten.sh);
# then what the page shows must be what the example prints, and the status that main returned 0.
#
# usage: check_web_page.sh --prefix=PREFIX --source=SOURCE_DIR --cc=EMCC
#          --wasm-objdump=WASM_OBJDUMP --scratch=SCRATCH_DIR
# environment: FACTS (the target's, as a shell file)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

arguments prefix source cc wasm_objdump scratch -- "$@"
source "${FACTS:?}"
require_tool pkg-config pkg-config
require_tool chromium chromium
require_tool python3 python3
support=$(cd "$(dirname "${BASH_SOURCE[0]}")/../support" && pwd)

rm -rf "$scratch"
mkdir -p "$scratch"
cp "$source/examples/cargf_example.c" "$source/examples/cargf_example.html" "$scratch/"
program=$scratch/cargf_example.js
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
capture cflags pkg-config --cflags cargf_static
capture libs pkg-config --libs cargf_static
read -r -a cflags <<<"$cflags"
read -r -a libs <<<"$libs"
# The recipe's link, with what the proof reads: the linker's trace of cargf, which the runner
# reads beside the program (PROGRAM.trace), and the functions' names kept at -O1, where emcc's
# wasm-opt inlines no cargf into its callers.
status=0
(cd "$scratch" && "$cc" "${cflags[@]}" -sEXIT_RUNTIME=1 -O1 --profiling-funcs -o cargf_example.js \
  cargf_example.c "${libs[@]}" -Wl,--trace-symbol=cargf >"$program.trace" 2>"$scratch/link.log") || status=$?
((status == 0)) || fail "the web page's example does not link (status $status): $(cat "$program.trace" "$scratch/link.log")"

status=0
output=$(bash "$support/run_emscripten.sh" "$wasm_objdump" "${fact_EMULATOR_TIMEOUT[0]}" \
  bash "$support/load_web_page.sh" chromium "${fact_EMULATOR_TIMEOUT[0]}" -- "$program") || status=$?
expect "the web page's program exits" "$status" "0"
expect "the web page shows what the example prints" \
  "$(diff -u "$source/examples/cargf_example.expected" - <<<"$output" || true)" ""
finish
