#!/bin/bash
# SPDX-License-Identifier: MIT
# Counts instructions with callgrind (hardware counters are not needed): per call, those of
# cargf itself in each flavour, and the whole call through cargf against a call of atan2f
# on the same parts, loop included.
#
# usage: count-instructions.sh BENCH_BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf '%-10s %14s %18s %19s %11s\n' flavour "cargf itself" "call via cargf" "call via atan2f" difference
for flavour in shared static profiling; do
  program=$build/count_instructions_$flavour
  # Run in the scratch folder: the profiling flavour's program writes gmon.out where it runs.
  # Under valgrind its profiling timer can fire once more as it writes gmon.out at exit, after
  # all the counted work, and end it with SIGPROF; the counts are complete by then.
  status=0
  output=$(cd "$scratch" && valgrind --tool=callgrind --callgrind-out-file="$scratch/$flavour.out" \
    "$program" 2>/dev/null) || status=$?
  if ((status != 0)) && ! [[ $flavour == profiling && $status == $((128 + 27)) ]]; then
    echo "$program under callgrind exited with $status" >&2
    exit 1
  fi
  calls=$(awk '{ print $1; exit }' <<<"$output")
  self=$(callgrind_annotate --inclusive=no --threshold=100 "$scratch/$flavour.out")
  inclusive=$(callgrind_annotate --inclusive=yes --threshold=100 "$scratch/$flavour.out")
  # A line of callgrind_annotate: "  600,000 (12.34%)  file:function [object]".
  ir() { awk -v f="$2" '{ n = $0; sub(/ \[.*/, "", n); sub(/.*:/, "", n) } n == f { gsub(",", "", $1); print $1; exit }' <<<"$1"; }
  cargf_self=$(ir "$self" cargf)
  via_cargf=$(ir "$inclusive" cargf_throughput)
  via_atan2f=$(ir "$inclusive" atan2f_throughput)
  awk -v f="$flavour" -v n="$calls" -v s="$cargf_self" -v c="$via_cargf" -v a="$via_atan2f" \
    'BEGIN { printf "%-10s %14.2f %18.2f %19.2f %11.2f\n", f, s / n, c / n, a / n, (c - a) / n }'
done
