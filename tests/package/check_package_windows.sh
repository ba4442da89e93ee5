#!/bin/bash
# SPDX-License-Identifier: MIT
# The installed package on Windows, used as a MinGW-w64 user uses it: `install` lays the build
# tree out in PREFIX and checks what is there; `find-package` and `pkg-config` build the
# examples against PREFIX, by docs/windows.md's block "cmake" (with the build's toolchain,
# which must be the block's) and by their make recipe, and run them under wine with nothing
# but the installed DLL beside them; `recipe` runs the page's blocks "link" and "run", which
# build a program, show which cargf it took and run it; `msys2-ucrt64` runs the page's blocks
# for MSYS2's UCRT64 with the UCRT cross compiler; `other-runtime` shows that a toolchain of
# the other C runtime does not take its CMake package; `zip` makes the ZIP with CPack and
# checks that it holds the install tree. The page's blocks run in a clone (a view of
# SOURCE_DIR), with PREFIX as theirs.
#
# usage: check_package_windows.sh --step=STEP --build=BUILD_DIR --source=SOURCE_DIR --prefix=PREFIX
#          --scratch=SCRATCH_DIR --toolchain-file=TOOLCHAIN_FILE
# environment: FACTS (the target's, as a shell file), TARGET_CC (the C compiler as a command),
# PROFILE_FLAGS, OBJDUMP (the target's), RUN (how to run a target program here), OWN_CARGF_PE
# (the proof of a program's cargf, check.sh)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/installed_files.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"

arguments step build source prefix scratch toolchain_file -- "$@"
: "${TARGET_CC:?} ${OBJDUMP:?}"
source "${FACTS:?}"
read -r -a run <<<"${RUN:-}"
expected=$source/examples/cargf_example.expected
dll=${fact_DLL_NAME[*]}
installed=$(installed_files --windows="$dll" runtime development documentation)

# The example's output, its line ends as Windows writes them taken off. Where the result
# reaches the caller unrounded (the table's unrounded_result) the example prints it as a
# double, with more digits than a float has: there the calls are compared, not the digits.
printed() {
  local output
  output=$(tr -d '\r' <"$1")
  [[ -n ${fact_UNROUNDED_RESULT[*]} ]] && output=$(sed 's/ = .*//' <<<"$output")
  printf '%s\n' "$output"
}

# runs_as_expected PROGRAM [DLL]: in a folder of its own, with the DLL beside it, once it is
# shown to call this cargf (the DLL's where one is given, else the archive's).
runs_as_expected() {
  local program=$1 folder status=0
  require_own_cargf_pe "$program" "$([[ -n ${2:-} ]] && echo dll || echo static)"
  folder=$(dirname "$program")/run-$(basename "$program" .exe)
  rm -rf "$folder" && mkdir -p "$folder"
  cp "$program" "$folder/"
  [[ -n ${2:-} ]] && cp "$2" "$folder/"
  (cd "$folder" && "${run[@]}" "./$(basename "$program")" >out) || status=$?
  expect "$program exits" "$status" "0"
  expect "$program prints what the example shows" "$(printed "$folder/out")" "$(printed "$expected")"
}

# for_target NAME: docs/windows.md's block NAME, for this target: its triplet, its C names and
# its name, for windows-x64's.
for_target() {
  local block
  block=$(named_block "$source/docs/windows.md" "$1") || return
  sed -E -e "s|x86_64-w64-mingw32|${fact_TRIPLET[*]}|g" \
    -e "s|--trace-symbol=cargf|--trace-symbol=${fact_SYMBOL_PREFIX[*]}cargf|g" \
    -e "s/-DCARGF_TARGET=windows-x64( |\$)/-DCARGF_TARGET=$fact_TARGET\1/" <<<"$block"
}

# wine in the build's own prefix (RUN's variables), as the page's commands call it.
wine_as_run() {
  local word
  for word in "${run[@]}"; do
    if [[ $word == [A-Z]*=* ]]; then export "${word?}"; fi
  done
}

imports_dll() {  # imports_dll PROGRAM WANT: whether PROGRAM imports libcargf-1.dll (1 or 0)
  local headers
  capture headers "$OBJDUMP" -p "$1"
  expect "$1 imports $dll: $2" "$(lines_matching "DLL Name: $dll\$" "$headers" | wc -l)" "$2"
}

[[ -n ${fact_UNROUNDED_RESULT[*]} ]] &&
  echo "note: ${fact_UNROUNDED_RESULT[*]}: the example prints more digits than a float holds; its values are not compared"

case $step in
install)
  bash "$source/tests/support/install_build.sh" "$build" "$prefix"
  expect "the installed files" "$(words "$(files_below "$prefix")")" "$(words "$installed")"
  expect "no DLL in lib/" "$(find "$prefix/lib" -name '*.dll')" ""
  expect "LICENSE.txt is the licence" "$(cmp "$prefix/LICENSE.txt" "$source/LICENSE" && echo yes)" "yes"
  ;;
find-package)
  view=$scratch/find-package
  clone_view "$source" "$view"
  export PREFIX=$prefix
  # The page's CMake block, in the clone: it configures, builds and copies the DLL beside the
  # programs, then runs the first under wine, once it is proven here.
  capture recipe for_target cmake
  expect_recipe_toolchain "$recipe" "$toolchain_file" "$view"
  expect "the page's CMake block: its target" "$(recipe_option CARGF_TARGET "$recipe")" "$fact_TARGET"
  (cd "$view" && bash -euo pipefail <<<"$(lines_before '^wine ' "$recipe")") >"$view.log" 2>&1 ||
    fail "the page's CMake block does not build the examples against $prefix (log: $view.log)"
  dir=$view/build/example-windows-x64
  # The programs' cargf is the DLL's beside them, which must be the install's.
  cmp -s "$dir/$dll" "$prefix/bin/$dll" ||
    fail "the page's CMake block copies no $prefix/bin/$dll beside the programs; not run"
  checks_passed=$((checks_passed + 1))
  runs_as_expected "$dir/cargf_example.exe" "$dir/$dll"
  imports_dll "$dir/cargf_example.exe" 1
  for program in cargf_example_static cargf_example_profiled; do
    runs_as_expected "$dir/$program.exe"
    imports_dll "$dir/$program.exe" 0
  done
  wine_as_run
  status=0
  (cd "$view" && bash -euo pipefail <<<"$(lines_from '^wine ' "$recipe")") >"$view.ran" 2>"$view.ran.err" ||
    status=$?
  expect "the page's CMake block: its run exits" "$status" 0
  expect "the page's CMake block: its run prints what the example shows" "$(printed "$view.ran")" \
    "$(printed "$expected")"
  ;;
pkg-config)
  dir=$scratch/pkg-config
  examples_copy "$source" "$dir"
  export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
  # Clang's -pg needs -mfentry here, which a pkg-config file cannot give for one compiler alone.
  make -C "$dir" CC="$TARGET_CC" CFLAGS="-O2 -Wall -Wextra ${PROFILE_FLAGS#-pg}" \
    cargf_example cargf_example_static cargf_example_profiled || fail "the examples do not build with pkg-config"
  # MinGW's compiler names the programs with .exe.
  runs_as_expected "$dir/cargf_example.exe" "$prefix/bin/$dll"
  imports_dll "$dir/cargf_example.exe" 1
  for program in cargf_example_static cargf_example_profiled; do
    runs_as_expected "$dir/$program.exe"
    imports_dll "$dir/$program.exe" 0
  done
  ;;
recipe)
  # The page's recipe as a user runs it, against PREFIX, for this target: its block "link"
  # builds the example with the DLL and with the static archive and shows which cargf each
  # took, which is read here; its block "run" runs them, once this test's own proof agrees,
  # and shows which file the DLL was loaded from.
  # The tools' output read in the C locale, untranslated.
  export LC_ALL=C
  unset LANGUAGE
  dir=$scratch/recipe
  clone_view "$source" "$dir"
  cp "$source/examples/cargf_example.c" "$dir/program.c"
  export PREFIX=$prefix
  prefix_c=${fact_SYMBOL_PREFIX[*]}
  capture link_block for_target link
  capture run_block for_target run
  status=0
  (cd "$dir" && bash -euo pipefail <<<"$link_block") >"$dir/shown" 2>&1 || status=$?
  ((status == 0)) || fail "the recipe's build fails (status $status): $(cat "$dir/shown")"
  shown=$(cat "$dir/shown")
  # The import table's entry for the DLL: its heading, then a row for each function imported.
  imported=$(sed -n "/DLL Name: $dll\$/,/^\s*\$/p" <<<"$shown" | awk 'NR > 2 && NF { print $NF }')
  expect "the recipe: program.exe imports from $dll" "$(words "$imported")" "cargf"
  definitions=$(lines_matching ": definition of ${prefix_c}cargf\$" "$shown")
  archive=$(sed -n "s/^\(.*: \)\{0,1\}\(.*\)([^()]*): definition of ${prefix_c}cargf\$/\2/p" <<<"$definitions")
  expect "the recipe: the definitions of cargf that the static link's trace names" \
    "$(wc -l <<<"$definitions") $([[ -n $archive && $archive -ef $prefix/lib/libcargf.a ]] && echo PREFIX/lib/libcargf.a || echo "$archive")" \
    "1 PREFIX/lib/libcargf.a"
  require_own_cargf_pe "$dir/program.exe" dll
  require_own_cargf_pe "$dir/program-static.exe" static

  wine_as_run
  (cd "$dir" && bash -euo pipefail <<<"$run_block") >"$dir/ran" 2>"$dir/ran.err" || status=$?
  ((status == 0)) || fail "the recipe's runs fail (status $status): $(cat "$dir/ran.err")"
  ran=$(tr -d '\r' <"$dir/ran")
  # wine's trace: Loaded L"Z:\\...\\libcargf-1.dll" at ADDRESS: native (a DLL of the program's,
  # not one of wine's own), its path in Windows's form with each backslash doubled.
  loaded=$(lines_matching 'loaddll' "$ran")
  path=$(sed -n 's/^.*Loaded L"[A-Za-z]:\(.*\)" at .*: native$/\1/p' <<<"$loaded" | sed 's|\\\\|/|g')
  expect "the recipe: wine loads $dll from" \
    "$(wc -l <<<"$loaded") $([[ -n $path && $path -ef $prefix/bin/$dll ]] && echo PREFIX/bin || echo "$path")" "1 PREFIX/bin"
  lines_matching -v 'loaddll' "$ran" >"$dir/printed"
  expect "the recipe: the two programs print what the example shows" "$(printed "$dir/printed")" \
    "$(printed "$expected")
$(printed "$expected")"
  ;;
msys2-ucrt64)
  # docs/windows.md's blocks for MSYS2's UCRT64, as this machine can run them: its UCRT cross
  # compiler (TARGET_CC) for gcc, the target's objdump for objdump, wine for each program, this
  # tree's toolchain file for CMake; PREFIX the install, as the page has the user set it. Each block runs as written, its lines in
  # their order, but in two parts: up to its first line that runs a program, then the rest, once
  # the programs are shown to call this cargf.
  for word in "${run[@]}"; do
    if [[ $word == [A-Z]*=* ]]; then export "${word?}"; fi
  done
  msys2_block() {  # msys2_block NAME: the block, for this machine
    named_block "$source/docs/windows.md" "$1" | sed -E \
      -e "s#^gcc #$TARGET_CC #; s#[|] gcc #| $TARGET_CC #" -e "s#^objdump #$OBJDUMP #" -e "s#^\./#wine ./#" \
      -e "s#^(cmake -S .*)\$#\1 -DCMAKE_TOOLCHAIN_FILE=$source/cmake/toolchains/mingw-w64.cmake -DCARGF_TARGET=$fact_TARGET#"
  }
  # in_two_parts NAME FOLDER: the block NAME run in FOLDER up to its first program's run, its
  # output in FOLDER/NAME.1; the rest in FOLDER/NAME.2.
  in_two_parts() {
    local block status=0
    block=$(msys2_block "$1")
    (cd "$2" && sed '/^wine /,$d' <<<"$block" | bash -euo pipefail) >"$2/$1.1" 2>&1 || status=$?
    ((status == 0)) || fail "$1's commands fail (status $status): $(cat "$2/$1.1")"
    for program in "$2"/*.exe "$2"/build/*.exe; do
      [[ -f $program ]] || continue
      case $(basename "$program") in
      *static* | *profiled*) require_own_cargf_pe "$program" static ;;
      *) require_own_cargf_pe "$program" dll ;;
      esac
    done
    (cd "$2" && sed -n '/^wine /,$p' <<<"$block" | bash -euo pipefail) >"$2/$1.2" 2>&1 || status=$?
    ((status == 0)) || fail "$1's runs fail (status $status): $(cat "$2/$1.2")"
  }
  export PREFIX=$prefix
  dir=$scratch/msys2-ucrt64
  rm -rf "$dir" && mkdir -p "$dir"
  capture shown bash -euo pipefail -c "$(msys2_block ucrt-check)"
  expect "ucrt-check: the headers' _UCRT" "$(words "$shown")" "#define _UCRT"

  cp "$source/examples/cargf_example.c" "$dir/program.c"
  in_two_parts msys2-ucrt64-pkg-config "$dir"
  shown=$(tr -d '\r' <"$dir/msys2-ucrt64-pkg-config.2")
  expect "msys2-ucrt64-pkg-config: the two programs print what the example shows" \
    "$(printed <(lines_matching -v 'DLL Name' "$shown"))" "$(printed "$expected")
$(printed "$expected")"
  names=$(sed -n 's/^\s*DLL Name: //p' <<<"$shown")
  expect "msys2-ucrt64-pkg-config: program.exe's DLLs but the UCRT's API sets and KERNEL32" \
    "$(words "$(lines_matching -v '^(api-ms-win-crt-[a-z0-9-]+|KERNEL32)\.dll$' "$names")")" "$dll"
  expect "msys2-ucrt64-pkg-config: program.exe takes the UCRT's math API set" \
    "$(lines_matching '^api-ms-win-crt-math-l1-1-0\.dll$' "$names")" "api-ms-win-crt-math-l1-1-0.dll"
  c_runtimes_loaded runtimes "$dir" ./program.exe >/dev/null
  expect "msys2-ucrt64-pkg-config: the C runtimes that program.exe loads" "$runtimes" "ucrt"

  examples_copy "$source" "$dir/project"
  in_two_parts msys2-ucrt64-cmake "$dir/project"
  expect "msys2-ucrt64-cmake: the program prints what the example shows" \
    "$(printed "$dir/project/msys2-ucrt64-cmake.2")" "$(printed "$expected")"
  ;;
other-runtime)
  # A toolchain of the other C runtime does not take this tree's CMake package: the examples
  # configured against PREFIX with the other runtime's target (OTHER_RUNTIME) stop at
  # find_package, which names the package's runtime. (find-package shows this one's taking it.)
  other=${fact_OTHER_RUNTIME[*]}
  dir=$scratch/other-runtime
  examples_copy "$source" "$dir"
  status=0
  cmake -S "$dir" -B "$dir/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$source/cmake/toolchains/mingw-w64.cmake" \
    -DCARGF_TARGET="$other" -Dcargf_DIR="$prefix/lib/cmake/cargf" >"$dir.log" 2>&1 || status=$?
  log=$(<"$dir.log")
  if [[ $log == *"not found; install it"* ]]; then
    skip "the toolchain of $other is not installed: $(lines_matching 'apt-get install' "$log")"
  fi
  expect "$other's toolchain configuring against PREFIX: its status" "$((status != 0))" "1"
  # find_package's list of what it considered, with the version file's reason.
  expect "$other's toolchain: find_package refuses the package, for its runtime" \
    "$(lines_matching "version: [0-9.]+ \\(${fact_C_LIBRARY[*]}, not [a-z]+\\)\$" "$log" | wc -l)" "1"
  ;;
zip)
  dir=$scratch/zip
  rm -rf "$dir" && mkdir -p "$dir"
  cpack --config "$build/CPackConfig.cmake" -B "$dir" >/dev/null || fail "cpack does not make the ZIP"
  zip=$(find "$dir" -maxdepth 1 -name 'cargf-*.zip' -print -quit)
  [[ -n $zip ]] || fail "cpack made no ZIP"
  capture listing unzip -Z1 "$zip"
  top=$(basename "$zip" .zip)
  # Its files, below the one folder that holds them all; the folders' own entries left out.
  expect "the ZIP's folder" "$(words "$(cut -d/ -f1 <<<"$listing" | sort -u)")" "$top"
  # Its name says its C runtime, as docs/windows.md's table of ZIPs names it.
  expect "the ZIP's name says its C runtime" \
    "$([[ $top =~ -${fact_C_LIBRARY[*]}(-|$) ]] && echo yes || echo "$top")" "yes"
  named="cargf-VERSION-${top#cargf-*-}.zip"
  expect "docs/windows.md names the ZIP $named" \
    "$(grep -c -F "\`$named\`" "$source/docs/windows.md" || true)" "1"
  expect "the files in the ZIP" "$(words "$(lines_matching -v '/$' "$listing" | sed "s|^$top/||" | as_listed)")" \
    "$(words "$installed")"
  ;;
*) fail "unknown step $step" ;;
esac

finish
