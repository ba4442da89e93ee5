#!/bin/bash
# SPDX-License-Identifier: MIT
# The installed package, used as its users use it: `install` lays the build tree out in
# PREFIX and checks what is there; `pkg-config` and `find-package` build the examples
# against PREFIX with their two recipes and run them; `gprof` profiles the example built
# for profiling and reads cargf's call count back from gprof. The linker's trace of each
# program's link shows where its cargf comes from (libcargf.so, libcargf.a, libcargf_p.a),
# and a program linked with the shared library refers to it by the library's symbol
# version. The Debian package test, and the autopkgtest of the source package's
# (debian/tests), run those three on the packages' tree. `link-order` links each flavour
# through pkg-config and through CMake (tests/package/link_order), libm before and after it,
# with and without --as-needed; `meson` builds the examples with their Meson recipe, and links
# each flavour through Meson (tests/package/link_order/meson.build) in each order, with and
# without --as-needed; `fortran`
# builds and runs the Fortran caller; `uftrace` counts cargf's calls in the profiled examples
# with uftrace.
#
# usage: check_package.sh --step=STEP --build=BUILD_DIR|- --source=SOURCE_DIR --prefix=PREFIX
#          --scratch=SCRATCH_DIR --cc=C_COMPILER --cxx=CXX_COMPILER
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/installed_files.sh"

arguments step build source prefix scratch cc cxx -- "$@"
expected=$source/examples/cargf_example.expected

# The one libdir under the prefix (lib, or lib/<multiarch> when installing to /usr).
libdir() {
  local found
  capture found find "$prefix" -name libcargf.so.1 -print -quit
  dirname "$found"
}

# runs_as_expected PROGRAM LIBRARY|static: PROGRAM, once shown to call this cargf (see
# require_own_cargf in check.sh), runs and prints what the example shows.
runs_as_expected() {
  require_own_cargf "$1" "$2"
  local status=0
  "$1" >"$1.out" || status=$?
  expect "$1 exits" "$status" "0"
  expect "$1 prints what the example shows" "$(diff -u "$expected" "$1.out" || true)" ""
}

with_stderr() { "$@" 2>&1; }  # COMMAND, its errors and notes on its output

# linker_trace_of_cargf: the flag that has the linker name each file where cargf appears,
# as it reads it: "FILE: definition of cargf", FILE an archive's as ARCHIVE(MEMBER).
linker_trace_of_cargf=-Wl,-y,cargf
# links_cargf_from BUILD_OUTPUT PROGRAM FILE: the first definition of cargf that the trace in
# BUILD_OUTPUT (of PROGRAM's link alone) names is FILE's (both paths resolved: a CMake
# package names the shared library by its file, pkg-config by its link), from a member of
# it if it is an archive; and where FILE is the shared library, PROGRAM's reference to
# cargf carries the library's symbol version, as the loader will bind it: __wrap_cargf's,
# CARGF_1.2, since cargf.pc and cargf::cargf both link with --wrap=cargf.
links_cargf_from() {
  local output=$1 program=$2 want=$3 reference=__wrap_cargf@CARGF_1.2 want_member="" defined member="" symbols
  defined=$(sed -n 's/^.*: \(.*\): definition of cargf$/\1/;T;p;q' <<<"$output")
  [[ $defined =~ ^(.*)(\([^/]*\))$ ]] && defined=${BASH_REMATCH[1]} member="(a member)"
  [[ -n $defined ]] && defined=$(realpath -m "$defined")
  [[ $want == *.a ]] && want_member="(a member)"
  expect "$program: the linker takes cargf from" "$defined$member" "$(realpath -m "$want")$want_member"
  if [[ $want == *.so ]]; then
    capture symbols nm -D --with-symbol-versions "$program"
    expect "$program: its reference to cargf" "$(lines_matching ' U (__wrap_)?cargf@' "$symbols" | sed 's/^ *//')" "U $reference"
  fi
}

# profiled: the profiled examples that the pkg-config and find-package steps built:
# find-package's always, pkg-config's where pkg-config is installed (that step is skipped
# otherwise).
find_profiled_examples() {
  profiled=("$scratch/find-package/build/cargf_example_profiled")
  command -v pkg-config >/dev/null && profiled+=("$scratch/pkg-config/cargf_example_profiled")
  for program in "${profiled[@]}"; do
    [[ -x $program ]] || fail "$program was not built"
  done
}

# links_own_cargf PROGRAM FLAVOUR: PROGRAM's files bind this cargf, the shared library's
# (FLAVOUR cargf) or its own (any other), then it runs.
links_own_cargf() {
  if [[ $2 == cargf ]]; then
    expect "$1's cargf, from its files" "$(cargf_linked_in "$1")" "shared library"
    LD_LIBRARY_PATH=$lib runs_as_expected "$1" "$lib/libcargf.so.1"
  else
    expect "$1's cargf, from its files" "$(cargf_linked_in "$1")" "own"
    runs_as_expected "$1" static
  fi
}

# needs_no_libcargf PROGRAM: PROGRAM, which calls no cargf, records no libcargf.so.1 among the
# libraries it needs, and so runs where the loader cannot find the library (no
# LD_LIBRARY_PATH), as configure's probes run.
needs_no_libcargf() {
  local dynamic status=0
  capture dynamic readelf -dW "$1"
  expect "$1 calls no cargf: its NEEDED entries for libcargf" "$(lines_matching 'NEEDED.*libcargf' "$dynamic")" ""
  env -u LD_LIBRARY_PATH "$1" || status=$?
  expect "$1 calls no cargf: it runs without the library's folder" "$status" "0"
}

calls_cargf_itself() {  # the compiler left a real call of cargf (or of __wrap_cargf, in its place): the consumer flags work
  local symbols
  capture symbols nm "$1"
  expect "$1 calls cargf itself (not folded into atan2f)" "$(lines_matching ' [UT] (__wrap_)?cargf(@.*)?$' "$symbols" | wc -l)" "1"
}

case $step in
install)
  # The user's own install's list of files, which the README's uninstall line reads, outlives
  # this one's.
  manifest=$build/install_manifest.txt
  before=$(cat "$manifest" 2>/dev/null || echo "(none)")
  bash "$source/tests/support/install_build.sh" "$build" "$prefix"
  expect "the build's install_manifest.txt after this install" "$(cat "$manifest" 2>/dev/null || echo "(none)")" "$before"
  lib=$(libdir)
  capture version sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt"
  expect "the installed files" "$(words "$(files_below "$prefix")")" \
    "$(words "$(installed_files --libdir="${lib#"$prefix"/}" --version="$version" runtime development documentation)")"
  expect "the licence is installed" "$(cmp "$prefix/share/doc/cargf/LICENSE" "$source/LICENSE" && echo yes)" "yes"
  expect "libcargf.so points at libcargf.so.1" "$(readlink "$lib/libcargf.so")" "libcargf.so.1"
  ;;
pkg-config)
  lib=$(libdir)
  dir=$scratch/pkg-config
  examples_copy "$source" "$dir"
  export PKG_CONFIG_PATH=$lib/pkgconfig
  require_tool pkg-config pkg-config
  require_tool make make
  # cargf's own files alone: under /usr, the folder is every package's. By name: pkg-config
  # takes its arguments as a list of packages, split at spaces.
  mapfile -t pc_files < <(lines_matching '/pkgconfig/[^/]*[.]pc$' "$(installed_files --libdir="${lib#"$prefix"/}" development)")
  for pc in "${pc_files[@]}"; do
    pkg_config_words pc_prefix --variable=prefix "$(basename "$pc" .pc)"
    expect "$(basename "$pc")'s prefix" "$(realpath "${pc_prefix[*]}")" "$(realpath "$prefix")"
  done
  # Each program built alone, so that the linker's trace is its own.
  for build in cargf_example:libcargf.so cargf_example_cxx:libcargf.so \
    cargf_example_static:libcargf.a cargf_example_profiled:libcargf_p.a; do
    program=${build%%:*}
    capture output with_stderr make -C "$dir" CC="$cc" CXX="$cxx" LDFLAGS="$linker_trace_of_cargf" "$program"
    links_cargf_from "$output" "$dir/$program" "$lib/${build#*:}"
  done
  for program in cargf_example cargf_example_cxx; do
    LD_LIBRARY_PATH=$lib runs_as_expected "$dir/$program" "$lib/libcargf.so.1"
    calls_cargf_itself "$dir/$program"
  done
  runs_as_expected "$dir/cargf_example_static" static
  calls_cargf_itself "$dir/cargf_example_static"
  ;;
find-package)
  dir=$scratch/find-package
  examples_copy "$source" "$dir"
  lib=$(libdir)
  cmake -S "$dir" -B "$dir/build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" \
    -DCMAKE_EXE_LINKER_FLAGS="$linker_trace_of_cargf"
  # Each program built alone, so that the linker's trace is its own.
  for build in cargf_example:libcargf.so cargf_example_static:libcargf.a \
    cargf_example_profiled:libcargf_p.a; do
    program=${build%%:*}
    capture output with_stderr cmake --build "$dir/build" --target "$program"
    links_cargf_from "$output" "$dir/build/$program" "$lib/${build#*:}"
  done
  runs_as_expected "$dir/build/cargf_example" "$(libdir)/libcargf.so.1"
  runs_as_expected "$dir/build/cargf_example_static" static
  for program in cargf_example cargf_example_static; do calls_cargf_itself "$dir/build/$program"; done
  capture static_dynamic readelf -dW "$dir/build/cargf_example_static"
  expect "cargf_example_static needs no libcargf or libstdc++" \
    "$(lines_matching 'NEEDED.*(libcargf|libstdc\+\+)' "$static_dynamic")" ""
  ;;
gprof)
  require_tool gprof binutils
  # Each example prints one line per call of cargf.
  calls=$(wc -l <"$expected")
  find_profiled_examples
  for program in "${profiled[@]}"; do
    run=$(dirname "$program")/profile
    rm -rf "$run" && mkdir -p "$run"
    require_own_cargf "$program" static
    (cd "$run" && "$program" >/dev/null)
    [[ -s $run/gmon.out ]] || fail "$program wrote no gmon.out"
    capture profile gprof -b -p "$program" "$run/gmon.out"
    expect "gprof's count of cargf's calls in $program" "$(awk '$NF == "cargf" { print $4 }' <<<"$profile")" "$calls"
  done
  ;;
link-order)
  require_tool pkg-config pkg-config
  # libm defines a cargf of its own, and the first that the linker meets answers; with
  # --as-needed, a shared library named before the objects that use it is dropped. Each
  # flavour, with and without --as-needed: through pkg-config, its flags before and after the
  # program's objects, and after libm; through CMake, its target named before and after libm.
  # Each must hold. Each program's files must show that it calls this cargf before it runs.
  # A program that calls no cargf, as a configure probe or a tool that a build runs, linked
  # in each of these ways, must need no libcargf.so.1: it runs where the loader cannot find it.
  lib=$(libdir)
  dir=$scratch/link-order
  rm -rf "$dir" && mkdir -p "$dir"
  export PKG_CONFIG_PATH=$lib/pkgconfig
  example=$source/examples/cargf_example.c
  calls_no_cargf=$source/tests/package/link_order/calls_no_cargf.c
  flavours=(cargf cargf_static)
  [[ -e $lib/libcargf_p.a ]] && flavours+=(cargf_p)
  # link_in_order ORDER PROGRAM SOURCE: SOURCE linked as PROGRAM with the flags of the loops below.
  link_in_order() {
    case $1 in
    libraries-first) "$cc" "$linker_flags" "${cflags[@]}" "${libs[@]}" -o "$2" "$3" -lm ;;
    libraries-last) "$cc" "$linker_flags" "${cflags[@]}" -o "$2" "$3" "${libs[@]}" -lm ;;
    libm-first) "$cc" "$linker_flags" "${cflags[@]}" -o "$2" "$3" -lm "${libs[@]}" ;;
    esac
  }
  for linker_flags in -Wl,--no-as-needed -Wl,--as-needed; do
    for pc in "${flavours[@]}"; do
      pkg_config_words cflags --cflags "$pc"
      pkg_config_words libs --libs "$pc"
      [[ $pc == cargf_p ]] && cflags=(-pg "${cflags[@]}")
      for order in libraries-first libraries-last libm-first; do
        program=$dir/${pc}_${order}_${linker_flags#-Wl,--}
        if [[ $pc == cargf && $order == libraries-first ]]; then
          # GNU ld decides --as-needed where the library stands, before it has read the objects
          # after it: the shared library is dropped there, and the call of __wrap_cargf, which
          # no other library defines, must stop the link rather than bind another cargf.
          status=0
          errors=$(link_in_order "$order" "$program" "$example" 2>&1) || status=$?
          expect "$program: the link fails" "$((status != 0))" "1"
          expect "$program: the link's error names __wrap_cargf" \
            "$(lines_matching "undefined reference to .__wrap_cargf'" "$errors" | wc -l)" "1"
          expect "$program: nothing is left of it" "$([[ -e $program ]] && echo "a file" || echo nothing)" "nothing"
        else
          link_in_order "$order" "$program" "$example"
          links_own_cargf "$program" "$pc"
        fi
        link_in_order "$order" "$program-calls-no-cargf" "$calls_no_cargf"
        needs_no_libcargf "$program-calls-no-cargf"
      done
    done
    build_dir=$dir/cmake-${linker_flags#-Wl,--}
    cmake -S "$source/tests/package/link_order" -B "$build_dir" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_C_COMPILER="$cc" -DEXAMPLE="$example" -DCALLS_NO_CARGF="$calls_no_cargf" \
      -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" >/dev/null
    cmake --build "$build_dir" >/dev/null
    for target in "${flavours[@]}"; do
      for order in libm_first libm_last; do
        links_own_cargf "$build_dir/${target}_$order" "$target"
      done
      needs_no_libcargf "$build_dir/${target}_calls_no_cargf"
    done
  done
  ;;
meson)
  lib=$(libdir)
  dir=$scratch/meson
  examples_copy "$source" "$dir"
  require_tool meson meson
  export PKG_CONFIG_PATH=$lib/pkgconfig CC=$cc
  meson setup "$dir/build" "$dir" >/dev/null
  meson compile -C "$dir/build" >/dev/null
  programs=(cargf_example:cargf cargf_example_static:cargf_static)
  [[ -e $lib/libcargf_p.a ]] && programs+=(cargf_example_profiled:cargf_p)
  for build in "${programs[@]}"; do
    links_own_cargf "$dir/build/${build%%:*}" "${build#*:}"
    calls_cargf_itself "$dir/build/${build%%:*}"
  done
  # Each flavour, the math library named before it, after it and in link_args, with and
  # without --as-needed (Meson's b_asneeded, on by default); cargf.pc with static: true too.
  profiling=false
  [[ -e $lib/libcargf_p.a ]] && profiling=true
  for as_needed in true false; do
    build_dir=$dir/link-order-as-needed-$as_needed
    meson setup "$build_dir" "$source/tests/package/link_order" -Dexample="$source/examples/cargf_example.c" \
      -Dprofiling=$profiling -Db_asneeded=$as_needed >/dev/null
    meson compile -C "$build_dir" >/dev/null
    flavours=(cargf cargf_static-true:static cargf_static)
    [[ $profiling == true ]] && flavours+=(cargf_p)
    for flavour in "${flavours[@]}"; do
      for order in libm_first libm_last libm_link_args; do
        links_own_cargf "$build_dir/${flavour%%:*}_$order" "${flavour#*:}"
      done
    done
  done
  ;;
fortran)
  lib=$(libdir)
  dir=$scratch/fortran
  examples_copy "$source" "$dir"
  require_tool gfortran gfortran
  PKG_CONFIG_PATH=$lib/pkgconfig make -C "$dir" cargf_example_fortran >/dev/null
  program=$dir/cargf_example_fortran
  LD_LIBRARY_PATH=$lib require_own_cargf "$program" "$lib/libcargf.so.1"
  calls_cargf_itself "$program"
  status=0
  LD_LIBRARY_PATH=$lib "$program" >"$program.out" || status=$?
  expect "$program exits" "$status" "0"
  expect "$program's bit-for-bit comparisons with atan2f" "$(<"$program.out")" "12 passed, 0 failed"
  ;;
uftrace)
  require_tool uftrace uftrace
  # Each example prints one line per call of cargf. Library calls go unrecorded, so that
  # every call counted is one that the profiling archive's own cargf reported to mcount.
  calls=$(wc -l <"$expected")
  find_profiled_examples
  # uftrace finds a program's symbols by the path that the kernel's maps give, which it reads up
  # to a space: a program in a folder with a space in its path runs as a copy in one without.
  spaceless=""
  for program in "${profiled[@]}"; do
    run=$(dirname "$program")/uftrace.data
    rm -rf "$run"
    if [[ $program == *" "* ]]; then
      [[ -n $spaceless ]] || spaceless=$(mktemp -d)
      [[ $spaceless != *" "* ]] || skip "uftrace cannot read a program under $spaceless, which has a space in it"
      cp "$program" "$spaceless/" && program=$spaceless/$(basename "$program")
    fi
    require_own_cargf "$program" static
    uftrace record --no-libcall -d "$run" "$program" >/dev/null
    capture report uftrace report -d "$run"
    expect "uftrace's count of cargf's calls in $program" "$(awk '$NF == "cargf" { print $(NF - 1) }' <<<"$report")" "$calls"
  done
  [[ -z $spaceless ]] || rm -rf "$spaceless"
  ;;
*)
  fail "unknown step $step"
  ;;
esac

finish
