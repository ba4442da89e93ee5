#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds a preset (PRESET, default "default") and measures cargf against atan2f: the
# benchmark for the shared library and the static archive (medians of interleaved
# repetitions, as ratios), then the instruction counts of every flavour. Arguments go to
# the benchmarks.
#
# usage: [PRESET=clang] bench/measure_performance.sh [BENCHMARK_FLAG...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${PRESET:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" >/dev/null
build=build/$preset

compiler() {
  local version
  version=$("$(sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt")" --version)
  echo "${version%%$'\n'*}"
}
echo "library and callers compiled by: $(compiler CMAKE_C_COMPILER)"
# The flavours are those the build made programs for.
for program in "$build"/bench/cargf_benchmark_*; do
  "$program" "$@" 2>/dev/null | grep -E 'median|ratio'
done
flavours=()
for program in "$build"/bench/count_instructions_*; do flavours+=("${program##*_}"); done
bash bench/count_instructions.sh "$build/bench" "${flavours[@]}"
