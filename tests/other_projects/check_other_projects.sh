#!/bin/bash
# SPDX-License-Identifier: MIT
# docs/other-projects.md, its blocks run as written against an install, on a project of the
# suite's own that knows nothing of cargf (angles/: a configure check that runs a program, a
# tool that the build runs, a library that calls cargf, an OBJECT library under CMake, a
# program that calls it too, and a test of that program):
#   flags           the flags block prints cargf.pc's compile and link flags
#   cmake           the CMake block (FLAVOUR shared), or its static one (static; profiling in its
#                   place): every call kept and bound, the tool needs no libcargf.so.1, the
#                   project's own check ran, and its test passes; for shared, a line of one's
#                   own in the project instead stops CMake or misses the OBJECT library
#   autotools       the autotools block (shared) or its static one: configure finds what it finds
#                   without cargf (its config.h and its cache), every call kept and bound, and
#                   make check passes; for shared, linked with --no-as-needed instead, the tool
#                   stops the build; the static one goes on to the library's .pc: its users'
#                   program binds libm's cargf without the page's line, and this one's with it
#   shared-library  a shared library with libcargf.a in it yields its calls to libm's cargf
#                   where libm is loaded first; linked with cargf.pc, or with its copy kept
#                   inside, it calls this one
# Every block runs without LD_LIBRARY_PATH, but make check's, as the page runs it. No program
# that calls cargf runs before its files and the loader show that it calls this library's.
#
# usage: check_other_projects.sh --step=STEP [--flavour=FLAVOUR] --source=SOURCE_DIR
#          --prefix=PREFIX --scratch=SCRATCH_DIR --cc=C_COMPILER
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"

arguments step flavour? source prefix scratch cc -- "$@"
page=$source/docs/other-projects.md
fixture=$source/tests/other_projects
require_tool pkg-config pkg-config

# The blocks take pkg-config's output as the shell splits it, and automake refuses a folder
# with a space in its path: where the install or the scratch folder has one, both move to one
# without.
if [[ $prefix$scratch == *" "* ]]; then
  spaceless=$(mktemp -d)
  trap 'rm -rf "$spaceless"' EXIT
  [[ $spaceless != *" "* ]] || skip "no folder without a space for the blocks: $spaceless"
  cp -a "$prefix" "$spaceless/prefix"
  prefix=$spaceless/prefix scratch=$spaceless/scratch
fi
# The page's prefix has its libraries in PREFIX/lib; a tree configured for /usr, in
# PREFIX/lib/MULTIARCH, for which the blocks' $PREFIX/lib is that folder.
capture found find "$prefix" -name libcargf.so.1 -print -quit
lib=$(dirname "$found")
rm -rf "$scratch" && mkdir -p "$scratch"

# project_copy DIR: the project as DIR, anew and writable.
project_copy() {
  rm -rf "$1"
  cp -r "$fixture/angles" "$1"
  chmod -R u+w "$1"
}

# The environment of every command here, as a user's shell has it: no LD_LIBRARY_PATH, and none
# of the compile and link flags that a build's environment may hold (a Debian package's).
plain_shell=(env -u LD_LIBRARY_PATH -u CFLAGS -u CPPFLAGS -u CXXFLAGS -u LDFLAGS -u LIBS CC="$cc")

# run_commands DIR WHAT COMMANDS [VAR=VALUE...]: COMMANDS, in DIR, as the page's blocks run, in
# the plain shell with PREFIX the install's and each VAR; their output (and errors) in $ran,
# their exit status in $status. They must succeed, unless must_fail is set (and then must fail).
must_fail=""
run_commands() {
  local commands=$3
  commands=${commands//'$PREFIX/lib'/'$PREFIX/'"${lib#"$prefix"/}"}
  status=0
  ran=$(cd "$1" && "${plain_shell[@]}" PREFIX="$prefix" "${@:4}" bash -euo pipefail -c "$commands" 2>&1) ||
    status=$?
  if [[ -z $must_fail ]]; then
    ((status == 0)) || fail "$2 fails in $1 (status $status): $ran"
  else
    ((status != 0)) || fail "$2 succeeds in $1, which it must not: $ran"
  fi
}

# run_block DIR NAME [VAR=VALUE...]: the page's block NAME, as written, by run_commands.
run_block() {
  local block
  block=$(named_block "$page" "$2") || fail "docs/other-projects.md has no one block named $2"
  run_commands "$1" "the block $2" "$block" "${@:3}"
}

# calls_kept DIR: the check-objects block, in DIR: the sources that name cargf are the
# project's two that call it, and each has an object that still calls it.
calls_kept() {
  run_block "$1" check-objects
  local sources objects
  sources=$(lines_matching -v ':' "$ran" | sed 's|.*/||; s/\.[a-z]*$//' | sort -u)
  # CMake's objects are SOURCE.c.o, libtool's SOURCE.o.
  objects=$(lines_matching ':' "$ran" | sed 's/:.*//; s|.*/||; s/\.o$//; s/\.\(c\|cc\|cpp\)$//' | sort -u)
  expect "$1: the sources that name cargf" "$(words "$sources")" "angle angles"
  expect "$1: the sources whose objects still call cargf" "$(words "$objects")" "$(words "$sources")"
}

# linked_as DIR WANT: the check-linked block's lines, in DIR, with each path below DIR, are the
# lines WANT.
linked_as() {
  run_block "$1" check-linked
  expect "$1: what each linked file takes" "$(sed 's|^\./||' <<<"$ran" | sort)" "$(sort <<<"$2")"
}

# binds_own_cargf PROGRAM shared|static [LIBRARY_PATH]: PROGRAM, loaded (with LIBRARY_PATH),
# binds every cargf that it and its libraries call to the install's libcargf.so.1 (shared), or
# holds its own and binds none (static); otherwise it is not run.
binds_own_cargf() {
  local bound line
  if [[ $2 == static ]]; then
    LD_LIBRARY_PATH=${3:-} require_own_cargf "$1" static
    return
  fi
  bound=$(LD_LIBRARY_PATH=${3:-} cargf_bound_in "$1")
  [[ -n $bound ]] || fail "$1 binds no cargf; not run"
  while read -r line; do
    [[ $line -ef $lib/libcargf.so.1 ]] || fail "$1 binds cargf to '$line', not $lib/libcargf.so.1; not run"
  done <<<"$bound"
  checks_passed=$((checks_passed + 1))
}

# cache_variables DIR: what configure found in DIR, from its log, but the environment's.
cache_variables() {
  local log
  capture log sed -n '/^## Cache variables\. ##$/,/^## Output variables\. ##$/p' "$1/config.log"
  lines_matching -v '^ac_cv_env_' "$(lines_matching '^[a-z_]+_cv_' "$log")"
}

# A static library's users' program (program.c), with libangles' header.
user_program_copy() {
  rm -rf "$1" && mkdir -p "$1"
  cp "$fixture/program.c" "$fixture/angles/angles.h" "$1/"
}

case $step in
flags)
  run_block "$scratch" flags
  mapfile -t printed <<<"$ran"
  expect "pkg-config --cflags cargf: -fno-builtin-cargf" \
    "$(words "$(lines_matching '^-fno-builtin' "$(tr ' ' '\n' <<<"${printed[0]}")")")" "-fno-builtin-cargf"
  expect "pkg-config --libs cargf: its link after -L" "$(sed 's/^-L[^ ]* //; s/ *$//' <<<"${printed[1]}")" \
    "-Wl,--wrap=cargf -Wl,--push-state,--as-needed -lcargf -Wl,--pop-state"
  ;;
cmake)
  require_tool cmake cmake
  dir=$scratch/angles
  project_copy "$dir"
  case $flavour in
  shared) run_block "$dir" cmake ;;
  static) run_block "$dir" cmake-static ;;
  profiling)
    # The static block, with the flavour that the page names in its place.
    block=$(named_block "$page" cmake-static) || fail "docs/other-projects.md has no one block named cmake-static"
    [[ $block == *" -DCARGF_FLAVOUR=static"* ]] || fail "the block cmake-static sets no -DCARGF_FLAVOUR=static"
    run_commands "$dir" "the block cmake-static, for profiling" "${block//-DCARGF_FLAVOUR=static/-DCARGF_FLAVOUR=profiling}"
    ;;
  *) fail "unknown flavour '$flavour'" ;;
  esac
  capture cache cat "$dir/build/CMakeCache.txt"
  expect "the project's own check, which runs a program" "$(sed -n 's/^ANGLES_ATAN2F_RUNS:INTERNAL=//p' <<<"$cache")" "1"
  calls_kept "$dir"
  if [[ $flavour == shared ]]; then
    linked_as "$dir" "build/angles_program: needs libcargf.so.1
build/angles_program: takes __wrap_cargf@CARGF_1.2
build/libangles.so: needs libcargf.so.1
build/libangles.so: takes __wrap_cargf@CARGF_1.2"
    binds_own_cargf "$dir/build/angles_program" shared
  else
    # The archive's cargf in every program, whose link option names it (an unused copy in the
    # tool), and kept inside the shared library.
    linked_as "$dir" "build/angles_program: holds cargf
build/angles_table_generator: holds cargf
build/libangles.so: holds cargf"
    capture exported nm -D "$dir/build/libangles.so"
    expect "libangles.so exports no cargf" "$(lines_matching 'cargf' "$exported")" ""
    binds_own_cargf "$dir/build/angles_program" static
  fi
  status=0
  "${plain_shell[@]}" ctest --test-dir "$dir/build" --output-on-failure || status=$?
  expect "the project's test passes" "$status" "0"
  [[ $flavour == shared ]] || finish

  # A line of one's own added to the project, in place of the page's file: with PRIVATE, the
  # project's plain signature stops CMake; without it, the OBJECT library's call is folded.
  line_of_its_own="find_package(cargf 1 CONFIG REQUIRED)
target_link_libraries(angles_program PRIVATE cargf::cargf)"
  for signature in keyword plain; do
    dir=$scratch/angles-$signature
    project_copy "$dir"
    [[ $signature == keyword ]] || line_of_its_own=${line_of_its_own/PRIVATE /}
    echo "$line_of_its_own" >>"$dir/CMakeLists.txt"
    [[ $signature == keyword ]] && must_fail=yes
    run_commands "$dir" "a line of its own, the $signature signature" \
      'cmake -S . -B build -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON && cmake --build build'
    must_fail=""
    if [[ $signature == keyword ]]; then
      expect "the keyword signature of its own: CMake's error names target_link_libraries" \
        "$(lines_matching 'target_link_libraries' "$ran" | wc -l | sed 's/^[1-9][0-9]*$/some/')" "some"
      continue
    fi
    capture commands cat "$dir/build/compile_commands.json"
    expect "the plain signature of its own: the compiles with -fno-builtin-cargf" \
      "$(sed -n 's|^ *"command": ".* -fno-builtin-cargf .* \([^ ]*/\)\{0,1\}\([^ /]*\.c\)",\{0,1\}$|\2|p' <<<"$commands")" "angles.c"
    # GCC folds the OBJECT library's call into atan2f, as it does every call compiled so.
    capture predefined "$cc" -dM -E -x c /dev/null
    if [[ -z $(lines_matching '#define __clang__ ' "$predefined") ]]; then
      run_block "$dir" check-objects
      expect "the plain signature of its own: the sources whose objects still call cargf" \
        "$(words "$(lines_matching ':' "$ran" | sed 's/:.*//; s|.*/||; s/\.c\.o$//')")" "angles"
    fi
  done
  ;;
autotools)
  for tool in autoreconf:autoconf automake:automake libtoolize:libtool make:make; do
    require_tool "${tool%%:*}" "${tool#*:}"
  done
  dir=$scratch/angles baseline=$scratch/angles-without-cargf
  project_copy "$dir"
  # A release of the project ships configure; from its sources, autoreconf makes it.
  (cd "$dir" && autoreconf -fi) >"$scratch/autoreconf.log" 2>&1 || fail "autoreconf fails: $(<"$scratch/autoreconf.log")"
  cp -r "$dir" "$baseline"
  case $flavour in
  shared) configure_options=() block=autotools library_path=$lib:$dir/.libs ;;
  static) configure_options=(--disable-shared) block=autotools-static library_path="" ;;
  *) fail "unknown flavour '$flavour'" ;;
  esac
  (cd "$baseline" && "${plain_shell[@]}" ./configure "${configure_options[@]}") >"$baseline.log" 2>&1 ||
    fail "configure without cargf fails (log: $baseline.log)"
  # The static library's install, for its users below: into the scratch folder.
  site=$scratch/config.site angles_prefix=$scratch/angles-prefix
  echo "test \"\$prefix\" = NONE && prefix=$angles_prefix" >"$site"
  run_block "$dir" "$block" CONFIG_SITE="$site"
  capture found_with cat "$dir/config.h"
  capture found_without cat "$baseline/config.h"
  expect "config.h, with cargf and without" "$(diff <(echo "$found_without") <(echo "$found_with"))" ""
  expect "configure's cache, with cargf and without" \
    "$(diff <(cache_variables "$baseline") <(cache_variables "$dir"))" ""
  calls_kept "$dir"
  if [[ $flavour == shared ]]; then
    linked_as "$dir" ".libs/angles: needs libcargf.so.1
.libs/angles: takes __wrap_cargf@CARGF_1.2
.libs/libangles.so.0.0.0: needs libcargf.so.1
.libs/libangles.so.0.0.0: takes __wrap_cargf@CARGF_1.2"
    binds_own_cargf "$dir/.libs/angles" shared "$library_path"
    run_block "$dir" autotools-check
    expect "make check: the project's test" "$(lines_matching '^(PASS|FAIL|ERROR): ' "$ran")" "PASS: angles"
    # Without the block's --as-needed, and linked with --no-as-needed, the tool that libtool
    # links needs libcargf.so.1, and the build stops where it runs it.
    block=$(named_block "$page" autotools) || fail "docs/other-projects.md has no one block named autotools"
    [[ $block == *" LDFLAGS=-Wl,--as-needed"* ]] || fail "the block autotools sets no LDFLAGS=-Wl,--as-needed"
    no_as_needed=$scratch/angles-no-as-needed
    cp -r "$baseline" "$no_as_needed"
    (cd "$no_as_needed" && make distclean >/dev/null)
    must_fail=yes
    run_commands "$no_as_needed" "the block autotools, linked with --no-as-needed" \
      "${block//LDFLAGS=-Wl,--as-needed/LDFLAGS=-Wl,--no-as-needed}"
    must_fail=""
    expect "linked with --no-as-needed: the tool that the build runs cannot start" \
      "$(lines_matching 'angles_table_generator: error while loading shared libraries: libcargf\.so\.1' "$ran" | wc -l)" "1"
  else
    linked_as "$dir" "angles: holds cargf"
    binds_own_cargf "$dir/angles" static
    run_block "$dir" autotools-static-check
    expect "make check: the project's test" "$(lines_matching '^(PASS|FAIL|ERROR): ' "$ran")" "PASS: angles"
  fi
  [[ $flavour == static ]] || finish

  # The static library's users, by its .pc: without the page's line, their link of -lm binds
  # libm's cargf (whose program is not run); with it, this one's.
  user=$scratch/angles-user
  user_program_copy "$user"
  run_commands "$dir" "make install" "make install >/dev/null"
  export PKG_CONFIG_PATH=$angles_prefix/lib/pkgconfig:$lib/pkgconfig
  pkg_config_words cflags --cflags angles
  pkg_config_words libs --static --libs angles
  "$cc" "${cflags[@]}" -o "$user/program-without-line" "$user/program.c" "${libs[@]}" -lm ||
    fail "the users' program does not link with -lm"
  run_block "$user" check-linked
  expect "the users' program, without the .pc's line: what the block check-linked says" \
    "$(sed 's/@GLIBC_[0-9.]*$/@GLIBC_*/' <<<"$ran")" "./program-without-line: takes cargf@GLIBC_*"
  run_block "$dir" static-library-pc
  run_block "$user" static-library-user ANGLES_PREFIX="$angles_prefix"
  expect "the block static-library-user: nm's cargf" "$(lines_matching ' T cargf$' "$ran" | wc -l)" "1"
  binds_own_cargf "$user/program" static
  status=0
  output=$("$user/program") || status=$?
  expect "the users' program exits" "$status" "0"
  expect "the users' program's comparisons with atan2f" "$output" "4 passed, 0 failed"
  ;;
shared-library)
  dir=$scratch/angles
  project_copy "$dir"
  cp "$fixture/program.c" "$dir/"
  export PKG_CONFIG_PATH=$lib/pkgconfig
  # link_program: the library's users' program, libm named before libangles.
  link_program() {
    "$cc" -fno-builtin-cargf -o "$dir/program" "$dir/program.c" -lm -L"$dir" -langles -Wl,-rpath-link,"$lib" ||
      fail "the users' program does not link with libangles.so"
  }
  # Without the page's advice: libcargf.a in it, its cargf exported and unversioned, which a
  # program that loads libm first binds to libm's (and so is not run).
  pkg_config_words cflags --cflags cargf_static
  pkg_config_words libs --libs cargf_static
  "$cc" -shared -fPIC "${cflags[@]}" -o "$dir/libangles.so" "$dir/angle.c" "${libs[@]}" ||
    fail "libangles.so does not link with libcargf.a"
  capture exported nm -D --with-symbol-versions "$dir/libangles.so"
  expect "libangles.so with libcargf.a: its cargf, exported" "$(lines_matching ' T cargf$' "$exported" | sed 's/^[0-9a-f]* //')" "T cargf"
  link_program
  bound=$(LD_LIBRARY_PATH=$dir cargf_bound_in "$dir/program")
  expect "libangles.so with libcargf.a, libm loaded first: its calls bound to" "$(sed 's|.*/||' <<<"$bound")" "libm.so.6"

  run_block "$dir" shared-library
  expect "the block shared-library: nm's cargf" "$(lines_matching 'cargf' "$ran" | sed 's/^ *//')" "U __wrap_cargf@CARGF_1.2"
  link_program
  binds_own_cargf "$dir/program" shared "$dir:$lib"
  status=0
  output=$(LD_LIBRARY_PATH=$dir:$lib "$dir/program") || status=$?
  expect "the users' program, libangles.so linked with cargf.pc: it exits" "$status" "0"
  expect "the users' program, libangles.so linked with cargf.pc: its comparisons" "$output" "4 passed, 0 failed"

  run_block "$dir" shared-library-own-copy
  expect "the block shared-library-own-copy: what it prints" "$ran" "no cargf exported"
  capture symbols nm "$dir/libangles.so"
  expect "libangles.so with its own copy: its cargf, local" "$(lines_matching ' t cargf$' "$symbols" | sed 's/^[0-9a-f]* //')" "t cargf"
  link_program
  # Its calls stay inside it: the loader binds no cargf, and the copy is this library's.
  bound=$(LD_LIBRARY_PATH=$dir cargf_bound_in "$dir/program")
  [[ -z $bound && $(lines_matching ' t cargf$' "$symbols" | wc -l) == 1 ]] ||
    fail "the users' program, libangles.so with its own copy: cargf bound to '$bound'; not run"
  checks_passed=$((checks_passed + 1))
  status=0
  output=$(LD_LIBRARY_PATH=$dir "$dir/program") || status=$?
  expect "the users' program, libangles.so with its own copy: it exits" "$status" "0"
  expect "the users' program, libangles.so with its own copy: its comparisons" "$output" "4 passed, 0 failed"
  ;;
*)
  fail "unknown step $step"
  ;;
esac

finish
