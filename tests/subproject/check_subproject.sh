#!/bin/bash
# SPDX-License-Identifier: MIT
# cargf inside another project (tests/subproject), taken in by USE: add_subdirectory,
# FetchContent or build-tree (find_package from a build tree of cargf's own). The parent
# keeps its own build type (none), registers only its own test, installs only its own
# files, needs neither GoogleTest nor Google Benchmark, and its program calls this cargf.
#
# usage: check_subproject.sh --use=USE --source=SOURCE_DIR --cargf-build=CARGF_BUILD_DIR
#          --scratch=SCRATCH_DIR --cc=C_COMPILER
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

arguments use source cargf_build scratch cc -- "$@"
parent=$scratch/$use
rm -rf "$parent" && mkdir -p "$scratch"

status=0
cmake -S "$source/tests/subproject" -B "$parent/build" -DCMAKE_C_COMPILER="$cc" \
  -DCARGF_USE="$use" -DCARGF_SOURCE_DIR="$source" -Dcargf_DIR="$cargf_build" \
  -Dbenchmark_DIR=/nonexistent -DCMAKE_INSTALL_PREFIX="$parent/prefix" >"$parent.configure.log" 2>&1 || status=$?
expect "the parent configures (log: $parent.configure.log)" "$status" "0"
((status == 0)) || finish
capture cache cat "$parent/build/CMakeCache.txt"
expect "the parent's build type" "$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' <<<"$cache")" ""

cmake --build "$parent/build" >"$parent.build.log" 2>&1 || fail "the parent does not build (log: $parent.build.log)"
capture tests ctest --test-dir "$parent/build" -N
expect "tests registered in the parent" "$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$tests")" "parent_program"

cmake --install "$parent/build" >/dev/null
capture installed find "$parent/prefix" -type f
expect "files the parent's install lays out" "$(sed "s|^$parent/prefix/||" <<<"$installed")" "bin/parent_program"

program=$parent/build/parent_program
# The program binds cargf to a libcargf.so.1 of a build, the parent's or cargf's own, before
# it may run.
bound=$(cargf_bound_in "$program")
[[ $bound == "$parent/build/"*/libcargf.so.1 || $bound == "$cargf_build/libcargf.so.1" ]] ||
  fail "the parent's program binds cargf to '$bound', not to a build's libcargf.so.1; not run"
checks_passed=$((checks_passed + 1))
capture output "$program"
expect "the parent's program prints what the example shows" "$output" "$(cat "$source/examples/cargf_example.expected")"
finish
