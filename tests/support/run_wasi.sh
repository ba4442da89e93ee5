#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a WASI PROGRAM under its WebAssembly runtime, once it is shown to call this library's
# cargf: its link map (PROGRAM.map, which every link writes there) must name one definition of
# cargf, from this library's archive (libcargf.a or libcargf_p.a, member s_cargf.cpp.o, or
# .obj where CMake names objects so), and its name section (the function names that objdump
# shows) one cargf, where the map puts it; the C library's own is then not in it. A run that
# outlives SECONDS is ended and fails (exit 124).
#
# usage: run_wasi.sh OBJDUMP SECONDS RUNTIME... RUNNER.mjs PROGRAM [ARG...]
#   (the runtime's command ends with the script that loads PROGRAM: run_wasi.mjs)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/runner.sh"
objdump=$1 seconds=$2
shift 2
runtime=()
while (($#)); do
  runtime+=("$1")
  shift
  [[ ${runtime[-1]} == *.mjs ]] && break
done
(($#)) || { echo "usage: run_wasi.sh OBJDUMP SECONDS RUNTIME... RUNNER.mjs PROGRAM [ARG...]" >&2; exit 2; }
program=$1
shift

map=$program.map
[[ -f $map ]] || { echo "FAIL: $program has no link map $map; not run"; exit 1; }
# In wasm-ld's map, each input function's line names its file and the function as the file
# names it, "FILE:(FUNCTION)" (the name that it defines, even where --wrap gives it another);
# the Off column is its offset in the program's file. The code section's own line gives where
# those offsets start.
read -r code_offset < <(awk '$NF == "CODE" { print $2; exit }' "$map") || true
definitions=$(awk 'NF == 4 && $4 ~ /:\(cargf\)$/ { file = $4; sub(/:\(cargf\)$/, "", file); print $2, file }' "$map")
count=$(grep -c . <<<"$definitions" || true)
read -r offset file <<<"$definitions"
if [[ $count != 1 || ! $file =~ $own_cargf_member || -z ${code_offset:-} ]]; then
  echo "FAIL: $program: its link map defines cargf ${count} times, first in '${file:-nothing}', not once in this library's archive; not run"
  exit 1
fi
# objdump's address of a function, less its code section's address (its VMA, which LLVM 14
# gives as 0 and later releases as the offset of the section's contents), is where it lies in
# the code, as the map's offset less the code section's is.
disassembly=$("$objdump" -d --no-show-raw-insn "$program")
in_names=$(awk '$2 == "<cargf>:" { print $1 }' <<<"$disassembly")
read -r code_address < <("$objdump" -h "$program" | awk '$2 == "CODE" { print $4; exit }') || true
if [[ $(grep -c . <<<"$in_names" || true) != 1 || -z ${code_address:-} ||
  $((16#$in_names - 16#$code_address)) != $((16#$offset - 16#$code_offset)) ]]; then
  echo "FAIL: $program: its name section has cargf at '${in_names//$'\n'/ }' (the code at ${code_address:-nothing}), not once where the map puts it (0x$offset in the file, 0x$code_offset the code section's); not run"
  exit 1
fi

run_within "$seconds" "$program" "${runtime[@]}" "$program" "$@" </dev/null
