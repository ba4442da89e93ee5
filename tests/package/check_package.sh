#!/bin/bash
# SPDX-License-Identifier: MIT
# The installed package, used as its users use it: `install` lays the build tree out in
# PREFIX and checks what is there; `pkg-config` and `find-package` build the examples
# against PREFIX with their two recipes and run them; `gprof` profiles the example built
# for profiling and reads cargf's call count back from gprof. The Debian package test
# runs the last three on the tree it extracted from the packages.
#
# usage: check_package.sh STEP BUILD_DIR SOURCE_DIR PREFIX SCRATCH_DIR C_COMPILER
set -euo pipefail

step=$1 build=$2 source=$3 prefix=$4 scratch=$5 cc=$6
expected=$source/tests/package/expected_example_output.txt

fail() { echo "FAIL: $*"; exit 1; }

# The one libdir under the prefix (lib, or lib/<multiarch> when installing to /usr).
libdir() { dirname "$(find "$prefix" -name libcargf.so.1 -print -quit)"; }

# A fresh copy of the examples, so that nothing is built in the source tree.
examples_in() {
  rm -rf "$1"
  cp -r "$source/examples" "$1"
}

runs_as_expected() {  # runs_as_expected PROGRAM
  "$1" >"$1.out" || fail "$1 exited with $?"
  diff -u "$expected" "$1.out" || fail "$1 printed other values"
}

calls_cargf_itself() {  # the compiler left a real call of cargf: the consumer flags work
  nm "$1" | grep -qE ' [UT] cargf$' || fail "$1 has no call of cargf: the compiler folded it"
}

case $step in
install)
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  lib=$(libdir)
  [[ -n $lib ]] || fail "no libcargf.so.1 under $prefix"
  for file in libcargf.so libcargf.so.1 libcargf.a libcargf_p.a pkgconfig/cargf.pc pkgconfig/cargf_p.pc \
    cmake/cargf/cargfConfig.cmake cmake/cargf/cargfConfigVersion.cmake cmake/cargf/cargfTargets.cmake; do
    [[ -e $lib/$file ]] || fail "$lib/$file is missing"
  done
  [[ -e $prefix/share/man/man3/cargf.3.gz ]] || fail "the manual page is missing"
  [[ $(readlink "$lib/libcargf.so") == libcargf.so.1 ]] || fail "libcargf.so does not point at libcargf.so.1"
  echo "installed in $prefix"
  ;;
pkg-config)
  lib=$(libdir)
  dir=$scratch/pkg-config
  examples_in "$dir"
  export PKG_CONFIG_PATH=$lib/pkgconfig
  make -C "$dir" CC="$cc"
  LD_LIBRARY_PATH=$lib runs_as_expected "$dir/cargf_example"
  calls_cargf_itself "$dir/cargf_example"
  LD_LIBRARY_PATH=$lib ldd "$dir/cargf_example" | grep -q "$lib/libcargf.so.1" ||
    fail "cargf_example does not load the installed libcargf.so.1"
  echo "pkg-config: the example builds and runs"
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
  ! readelf -d "$dir/build/cargf_example_static" | grep -qE 'libcargf|libstdc\+\+' ||
    fail "cargf_example_static needs a shared library it should not"
  echo "find_package: the examples build and run"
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
    counted=$(gprof -b -p "$program" "$run/gmon.out" | awk '$NF == "cargf" { print $4 }')
    [[ $counted == "$calls" ]] || fail "gprof counted ${counted:-no} calls of cargf in $program, not $calls"
    echo "gprof: $calls calls of cargf in $program"
  done
  ;;
*)
  fail "unknown step $step"
  ;;
esac
