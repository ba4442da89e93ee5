#!/bin/bash
# SPDX-License-Identifier: MIT
# The build that a user makes with the tests off (the README's quick start:
# -DCARGF_TESTS=OFF): configured from SOURCE_DIR in a tree of its own, with this build's
# generator and compilers, it builds the three libraries and no program, whatever else
# (Google Benchmark, GoogleTest) is installed.
#
# usage: check_build_without_tests.sh --source=SOURCE_DIR --scratch=SCRATCH_DIR
#          --generator=GENERATOR --cc=C_COMPILER --cxx=CXX_COMPILER
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

arguments source scratch generator cc cxx -- "$@"
build=$scratch/build
rm -rf "$scratch" && mkdir -p "$scratch"
cmake -S "$source" -B "$build" -G "$generator" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCARGF_TESTS=OFF >"$scratch/configure.log" 2>&1 || fail "configure fails (log: $scratch/configure.log)"
cmake --build "$build" >"$scratch/build.log" 2>&1 || fail "the build fails (log: $scratch/build.log)"
# What the build made that links or runs: ELF files and archives, CMake's own probes
# (CMakeFiles) left out.
built=()
while IFS= read -r -d '' file; do
  magic=$(head -c 8 "$file" | tr -d '\0')
  if [[ $magic == $'\x7fELF'* || $magic == '!<arch>'* ]]; then built+=("${file#"$build"/}"); fi
done < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f -print0)
expect "what the build made, with the tests off" "$(printf '%s\n' "${built[@]}" | sort | tr '\n' ' ' | sed 's/ $//')" "libcargf.a libcargf.so.1.2.0 libcargf_p.a"
finish
