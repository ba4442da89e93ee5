#!/bin/bash
# SPDX-License-Identifier: MIT
# The installed package, used as its users use it: `install` lays the build tree out in
# PREFIX and checks what is there; `pkg-config` and `find-package` build the examples
# against PREFIX with their two recipes and run them; `gprof` profiles the example built
# for profiling and reads cargf's call count back from gprof. The Debian package test
# runs the last three on the tree it extracted from the packages.
#
# usage: check_package.sh STEP BUILD_DIR SOURCE_DIR PREFIX SCRATCH_DIR C_COMPILER
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

step=$1 build=$2 source=$3 prefix=$4 scratch=$5 cc=$6
expected=$source/examples/cargf_example.expected

# The one libdir under the prefix (lib, or lib/<multiarch> when installing to /usr).
libdir() {
  local found
  capture found find "$prefix" -name libcargf.so.1 -print -quit
  dirname "$found"
}

# A fresh copy of the examples, so that nothing is built in the source tree.
examples_in() {
  rm -rf "$1"
  cp -r "$source/examples" "$1"
}

runs_as_expected() {  # runs_as_expected PROGRAM
  local status=0
  "$1" >"$1.out" || status=$?
  expect "$1 exits" "$status" "0"
  expect "$1 prints what the example shows" "$(diff -u "$expected" "$1.out" || true)" ""
}

calls_cargf_itself() {  # the compiler left a real call of cargf: the consumer flags work
  local symbols
  capture symbols nm "$1"
  expect "$1 calls cargf itself (not folded into atan2f)" "$(lines_matching ' [UT] cargf(@.*)?$' "$symbols" | wc -l)" "1"
}

case $step in
install)
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  lib=$(libdir)
  for file in libcargf.so libcargf.so.1 libcargf.a libcargf_p.a \
    pkgconfig/cargf.pc pkgconfig/cargf_static.pc pkgconfig/cargf_p.pc \
    cmake/cargf/cargfConfig.cmake cmake/cargf/cargfConfigVersion.cmake cmake/cargf/cargfTargets.cmake; do
    expect "$lib/$file is installed" "$([[ -e $lib/$file ]] && echo yes)" "yes"
  done
  expect "the header is installed" "$([[ -e $prefix/include/cargf.h ]] && echo yes)" "yes"
  expect "the manual page is installed" "$([[ -e $prefix/share/man/man3/cargf.3.gz ]] && echo yes)" "yes"
  expect "libcargf.so points at libcargf.so.1" "$(readlink "$lib/libcargf.so")" "libcargf.so.1"
  ;;
pkg-config)
  lib=$(libdir)
  dir=$scratch/pkg-config
  examples_in "$dir"
  export PKG_CONFIG_PATH=$lib/pkgconfig
  make -C "$dir" CC="$cc"
  LD_LIBRARY_PATH=$lib runs_as_expected "$dir/cargf_example"
  calls_cargf_itself "$dir/cargf_example"
  capture loaded env LD_LIBRARY_PATH="$lib" ldd "$dir/cargf_example"
  expect "cargf_example loads the installed libcargf.so.1" \
    "$(lines_matching "$lib/libcargf.so.1 " "$loaded" | wc -l)" "1"
  ;;
find-package)
  dir=$scratch/find-package
  examples_in "$dir"
  cmake -S "$dir" -B "$dir/build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc"
  cmake --build "$dir/build"
  for program in cargf_example cargf_example_static; do
    runs_as_expected "$dir/build/$program"
    calls_cargf_itself "$dir/build/$program"
  done
  capture static_dynamic readelf -dW "$dir/build/cargf_example_static"
  expect "cargf_example_static needs no libcargf or libstdc++" \
    "$(lines_matching 'NEEDED.*(libcargf|libstdc\+\+)' "$static_dynamic")" ""
  ;;
gprof)
  # Each example prints one line per call of cargf.
  calls=$(wc -l <"$expected")
  for program in "$scratch/pkg-config/cargf_example_profiled" "$scratch/find-package/build/cargf_example_profiled"; do
    [[ -x $program ]] || fail "$program was not built"
    run=$(dirname "$program")/profile
    rm -rf "$run" && mkdir -p "$run"
    (cd "$run" && "$program" >/dev/null)
    [[ -s $run/gmon.out ]] || fail "$program wrote no gmon.out"
    capture profile gprof -b -p "$program" "$run/gmon.out"
    expect "gprof's count of cargf's calls in $program" "$(awk '$NF == "cargf" { print $4 }' <<<"$profile")" "$calls"
  done
  ;;
*)
  fail "unknown step $step"
  ;;
esac

finish
