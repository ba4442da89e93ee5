#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds a preset (PRESET, default "default") and measures cargf against atan2f: the
# benchmark for the shared library and the static archive (medians of interleaved
# repetitions, as ratios), then the instruction counts of every flavour. Arguments go to
# the benchmarks.
#
# usage: [PRESET=clang] bench/measure-performance.sh [BENCHMARK_FLAG...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${PRESET:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" >/dev/null
build=build/$preset

compiler() { "$(sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt")" --version | head -1; }
echo "library compiled by: $(compiler CMAKE_CXX_COMPILER)"
echo "callers compiled by: $(compiler CMAKE_C_COMPILER)"
for flavour in shared static; do
  "$build/bench/cargf_benchmark_$flavour" "$@" 2>/dev/null | grep -E 'median|ratio'
done
bash bench/count-instructions.sh "$build/bench"
