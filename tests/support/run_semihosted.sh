#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a bare-metal PROGRAM under its system emulator, once it is shown to call this
# library's cargf: its link map (PROGRAM.map, which every link writes there) must name one
# definition of cargf, from this library's archive (libcargf.a or libcargf_p.a, member
# s_cargf.cpp.o, or .obj where CMake names objects so), and its symbol table one cargf, at the
# address that the map gives; the C library's own is then not in it. ARGs reach main through
# semihosting (QEMU's arg=), where the program takes them so (the tests' programs; a firmware
# that writes through its board's UART takes none), and a run that outlives SECONDS is ended and
# fails (exit 124).
#
# usage: run_semihosted.sh NM SECONDS EMULATOR... PROGRAM [ARG...]
#   (EMULATOR ends with -kernel, which PROGRAM follows)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/runner.sh"
nm=$1 seconds=$2
shift 2
emulator=()
while (($#)); do
  emulator+=("$1")
  shift
  [[ ${emulator[-1]} == -kernel ]] && break
done
(($#)) || { echo "usage: run_semihosted.sh NM SECONDS EMULATOR... -kernel PROGRAM [ARG...]" >&2; exit 2; }
program=$1
shift

map=$program.map
[[ -f $map ]] || { echo "FAIL: $program has no link map $map; not run"; exit 1; }
# In the map's memory map, each input section's line names its file, and the symbols that it
# defines follow it, each on a line of its own: "ADDRESS cargf" after the section's line.
definitions=$(awk '
  $1 ~ /^\./ && NF >= 4 { file = $4 } $1 ~ /^\./ && NF == 1 { section = 1; next }
  section && NF == 3 && $1 ~ /^0x/ { file = $3 } { section = 0 }
  NF == 2 && $1 ~ /^0x[0-9a-f]+$/ && $2 == "cargf" { print $1, file }' "$map")
count=$(grep -c . <<<"$definitions" || true)
read -r address file <<<"$definitions"
if [[ $count != 1 || ! $file =~ $own_cargf_member ]]; then
  echo "FAIL: $program: its link map defines cargf ${count} times, first in '${file:-nothing}', not once in this library's archive; not run"
  exit 1
fi
symbols=$("$nm" "$program")
in_table=$(awk '$3 == "cargf" && ($2 == "T" || $2 == "t") { print $1 }' <<<"$symbols")
if [[ $(grep -c . <<<"$in_table" || true) != 1 || $((16#$in_table)) != $((address)) ]]; then
  echo "FAIL: $program: its symbol table has cargf at '${in_table//$'\n'/ }', not once at the map's $address; not run"
  exit 1
fi

# The arguments in one option (a later one would replace them), each comma doubled, as QEMU
# reads a comma within a value.
semihosting_arguments=()
if (($#)); then
  words=()
  for argument in "$@"; do words+=("arg=${argument//,/,,}"); done
  semihosting_arguments=(-semihosting-config "$(IFS=,; echo "${words[*]}")")
fi
# The program's semihosted console is QEMU's stderr: it is the run's output, on stdout.
run_within "$seconds" "$program" "${emulator[@]}" "$program" "${semihosting_arguments[@]}" </dev/null 2>&1
