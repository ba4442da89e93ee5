#!/bin/bash
# SPDX-License-Identifier: MIT
# Links as COMMAND does, with the linker's trace of cargf, which it writes beside the program
# (OUTPUT.trace, for the -o OUTPUT of COMMAND), and prints where the link fails: each input
# that references or defines cargf, by its file (an archive's member as ARCHIVE(MEMBER)).
# Emscripten's emcc drops a link map option (-Wl,-Map), but passes the trace on to wasm-ld:
# the runner proves a program's cargf from it (support/run_emscripten.sh).
#
# usage: link_tracing_cargf.sh COMMAND...   (a CMake linker launcher)
set -euo pipefail
output=""
previous=""
for argument in "$@"; do
  [[ $previous == -o ]] && output=$argument
  previous=$argument
done
[[ -n $output ]] || { echo "link_tracing_cargf.sh: no -o OUTPUT in the link command" >&2; exit 2; }
status=0
"$@" -Wl,--trace-symbol=cargf >"$output.trace" || status=$?
((status == 0)) || cat "$output.trace"
exit "$status"
