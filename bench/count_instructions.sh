#!/bin/bash
# SPDX-License-Identifier: MIT
# Counts instructions with callgrind (hardware counters are not needed): per call, those of
# cargf itself in each flavour given, and the whole call through cargf against a call of
# atan2f on the same parts, loop included.
#
# usage: count_instructions.sh BENCH_BUILD_DIR FLAVOUR...
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/check.sh"

require_tool valgrind valgrind
require_tool callgrind_annotate valgrind
build=$(realpath "$1")
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The Ir count of FUNCTION in a callgrind_annotate listing, whose lines read
# "  600,000 (12.34%)  file:function [object]"; nothing if it is not there.
ir() { awk -v f="$2" '{ n = $0; sub(/ \[.*/, "", n); sub(/.*:/, "", n) } n == f { gsub(",", "", $1); print $1; exit }' <<<"$1"; }
number() { [[ $1 =~ ^[0-9]+$ && $1 != 0 ]]; }

printf '%-10s %14s %18s %19s %11s\n' flavour "cargf itself" "call via cargf" "call via atan2f" difference
for flavour in "$@"; do
  program=$build/count_instructions_$flavour
  # Run in the scratch folder: the profiling flavour's program writes gmon.out where it runs.
  # Under valgrind its profiling timer can fire once more as it writes gmon.out at exit, after
  # all the counted work, and end it with SIGPROF; the counts are complete by then.
  status=0
  output=$(cd "$scratch" && valgrind --tool=callgrind --callgrind-out-file="$scratch/$flavour.out" \
    "$program" 2>/dev/null) || status=$?
  if ((status != 0)) && ! [[ $flavour == profiling && $status == $((128 + 27)) ]]; then
    fail "$program under callgrind exited with $status"
  fi
  calls=$(awk '{ print $1; exit }' <<<"$output")
  capture self callgrind_annotate --inclusive=no --threshold=100 "$scratch/$flavour.out"
  capture inclusive callgrind_annotate --inclusive=yes --threshold=100 "$scratch/$flavour.out"
  cargf_self=$(ir "$self" cargf)
  via_cargf=$(ir "$inclusive" cargf_throughput)
  via_atan2f=$(ir "$inclusive" atan2f_throughput)
  # A listing that stops parsing gives no number: that is a failure, not a count of zero.
  for count in calls cargf_self via_cargf via_atan2f; do
    number "${!count}" || fail "$flavour: no $count in callgrind's output (got '${!count}')"
  done
  awk -v f="$flavour" -v n="$calls" -v s="$cargf_self" -v c="$via_cargf" -v a="$via_atan2f" \
    'BEGIN { printf "%-10s %14.2f %18.2f %19.2f %11.2f\n", f, s / n, c / n, a / n, (c - a) / n }'
  checks_passed=$((checks_passed + 1))
done
finish
