#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs an Emscripten PROGRAM (its .js, whose code is the .wasm beside it) under node, once it
# is shown to call this library's cargf. Emscripten's C library defines a cargf of its
# own, and a link may inline a function into its callers: so the link's trace (PROGRAM.trace,
# which every link writes beside it: support/link_tracing_cargf.sh) must name one definition of
# cargf, from this library's archive (libcargf.a or libcargf_p.a, member s_cargf.cpp.o), and
# the module's name section (which --profiling-funcs keeps) one function cargf, which calls
# atan2f, and which the program's code calls. A run that outlives SECONDS is ended and fails
# (exit 124).
#
# usage: run_emscripten.sh WASM_OBJDUMP SECONDS EMULATOR... -- PROGRAM [ARG...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/runner.sh"
wasm_objdump=$1 seconds=$2
shift 2
emulator=()
while (($#)) && [[ $1 != -- ]]; do
  emulator+=("$1")
  shift
done
(($# >= 2)) || { echo "usage: run_emscripten.sh WASM_OBJDUMP SECONDS EMULATOR... -- PROGRAM [ARG...]" >&2; exit 2; }
program=$2
shift 2

trace=$program.trace module=${program%.js}.wasm
[[ -f $trace ]] || { echo "FAIL: $program has no link trace $trace; not run"; exit 1; }
definitions=$(sed -n 's/^\(.*\): definition of cargf$/\1/p' "$trace")
count=$(grep -c . <<<"$definitions" || true)
if [[ $count != 1 || ! $definitions =~ $own_cargf_member ]]; then
  echo "FAIL: $program: its link trace defines cargf ${count} times, first in '${definitions%%$'\n'*}', not once in this library's archive; not run"
  exit 1
fi
# The module's functions by their names, and every call, as "call INDEX <NAME>".
names=$("$wasm_objdump" -x -j name "$module" 2>&1) ||
  { echo "FAIL: $program: its module has no name section (linked without --profiling-funcs); not run"; exit 1; }
functions=$(sed -n 's/^ - func\[\([0-9]*\)\] <cargf>$/\1/p' <<<"$names")
if [[ $(grep -c . <<<"$functions" || true) != 1 ]]; then
  echo "FAIL: $program: its module names cargf ${functions:+at }'${functions//$'\n'/ }', not once; not run"
  exit 1
fi
code=$("$wasm_objdump" -d "$module")
body=$(awk -v f="func[$functions] <cargf>:" 'index($0, f) { on = 1; next } on && / func\[/ { exit } on' <<<"$code")
if ! grep -qE '\| +call [0-9]+ <atan2f>$' <<<"$body"; then
  echo "FAIL: $program: its cargf (func[$functions]) does not call atan2f; not run"
  exit 1
fi
if ! grep -qE "\\| +call $functions <cargf>\$" <<<"$code"; then
  echo "FAIL: $program: no code calls its cargf (func[$functions]): the link inlined it; not run"
  exit 1
fi

run_within "$seconds" "$program" "${emulator[@]}" "$program" "$@" </dev/null
