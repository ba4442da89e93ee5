#!/bin/bash
# SPDX-License-Identifier: MIT
# A README recipe for an installed tree, its lines run one at a time as a user runs them, in
# a scratch folder that holds the examples as program.c and program.cpp, against the install
# PREFIX (PKG_CONFIG_PATH set to its pkg-config folder, as the README says for a prefix of
# one's own): `pkg-config`, the block of its section "Using it from C and C++", whose lines
# each build a program, shown to take this library's cargf, then run, as their comments say;
# `profiling`, the block of its section "Profiling with gprof and uftrace", which builds the
# program for the profiler, shown to hold this library's cargf, runs it, and has gprof and
# uftrace count its calls of cargf, one per line that the example prints.
#
# usage: check_readme_recipe.sh --recipe=pkg-config|profiling --source=SOURCE_DIR --prefix=PREFIX
#          --scratch=SCRATCH_DIR
# environment: NM (the target's)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"

arguments recipe source prefix scratch -- "$@"
readme=$source/README.md
expected=$source/examples/cargf_example.expected
# The lines take pkg-config's output as the shell splits it, which a path with a space in it
# does not survive (pkg-config writes that space as "\ ", for a shell that evaluates it): for
# such a prefix the README runs each line through eval, in double quotes, and so does this.
through_eval=no
[[ $prefix != *" "* ]] || through_eval=yes

# uftrace finds a program's symbols by the path that the kernel's maps give, which it reads up
# to a space: the profiling recipe runs in a folder without one (as package.uftrace does).
if [[ $recipe == profiling && $scratch == *" "* ]]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  [[ $scratch != *" "* ]] || skip "uftrace cannot read a program under $scratch, which has a space in it"
fi

found=$(find "$prefix" -name libcargf.so.1 -print -quit)
[[ -n $found ]] || fail "no libcargf.so.1 below $prefix"
lib=$(dirname "$found")
export PKG_CONFIG_PATH=$lib/pkgconfig
require_tool pkg-config pkg-config
rm -rf "$scratch" && mkdir -p "$scratch"
cp "$source/examples/cargf_example.c" "$scratch/program.c"
cp "$source/examples/cargf_example_cxx.cpp" "$scratch/program.cpp"

# run_line N LINE: the recipe's Nth line, LINE, in the scratch folder (through eval, for a
# prefix with a space); its output (and errors) in $ran. It must succeed.
run_line() {
  local status=0 line=$2
  [[ $through_eval == no ]] || line="eval \"$2\""
  ran=$(cd "$scratch" && bash -euo pipefail -c "$line" 2>&1) || status=$?
  ((status == 0)) || fail "line $1 of the recipe ($2) fails (status $status): $ran"
}

# program_takes N CARGF: the program that line N built takes CARGF, "shared library" (and the
# loader binds it to the install's) or "own", read from its files; otherwise it is not run.
program_takes() {
  local found
  found=$(cargf_linked_in "$scratch/program")
  [[ $found == "$2" ]] || fail "line $1: program's files say it takes cargf from '$found', not '$2'; not run"
  if [[ $2 == "shared library" ]]; then
    LD_LIBRARY_PATH=$lib require_own_cargf "$scratch/program" "$lib/libcargf.so.1"
  else
    require_own_cargf "$scratch/program" static
  fi
}

# prints_the_example N OUTPUT: line N's program printed OUTPUT, what the example shows.
prints_the_example() {
  expect "line $1: what the program prints" "$(diff -u "$expected" - <<<"$2" || true)" ""
}

case $recipe in
pkg-config) heading="Using it from C and C++" ;;
profiling) heading="Profiling with gprof and uftrace" ;;
*) fail "unknown recipe $recipe" ;;
esac
block=$(recipe_block "$readme" 1 "$heading") || fail "the README's section \"$heading\" has no sh block"
mapfile -t lines <<<"$block"
calls=$(wc -l <"$expected")  # the example prints one line per call of cargf

for n in $(seq "${#lines[@]}"); do
  line=${lines[n - 1]}
  case $recipe:$line in
  pkg-config:*)
    # Each line builds program; its comment says with which flavour.
    case $line in
    *"# shared library" | *"# from C++") takes="shared library" ;;
    *"# static archive") takes=own ;;
    *) fail "line $n of the recipe names no flavour that this test knows: $line" ;;
    esac
    rm -f "$scratch/program"  # the program that this line builds, not an earlier line's
    run_line "$n" "$line"
    program_takes "$n" "$takes"
    status=0
    output=$(cd "$scratch" && LD_LIBRARY_PATH=$lib ./program) || status=$?
    expect "line $n: the program exits" "$status" 0
    prints_the_example "$n" "$output"
    ;;
  profiling:"cc "*)
    rm -f "$scratch/program"
    run_line "$n" "$line"
    program_takes "$n" own
    ;;
  profiling:"./program"*)
    run_line "$n" "$line"
    prints_the_example "$n" "$ran"
    [[ -s $scratch/gmon.out ]] || fail "line $n: the program wrote no gmon.out"
    ;;
  profiling:"gprof "*)
    require_tool gprof binutils
    run_line "$n" "$line"
    # The flat profile's row of a function that was counted: % time, cumulative and self
    # seconds, calls, self and total per call, name (the call graph's rows end in [INDEX]).
    expect "line $n: gprof's count of cargf's calls" "$(awk 'NF == 7 && $7 == "cargf" { print $4 }' <<<"$ran")" "$calls"
    ;;
  profiling:"uftrace "*)
    require_tool uftrace uftrace
    run_line "$n" "$line"
    # The program's output, then the report's rows: total time, self time, calls, function.
    expect "line $n: uftrace's count of cargf's calls" "$(awk '$NF == "cargf" { print $(NF - 1) }' <<<"$ran")" "$calls"
    ;;
  *)
    fail "line $n of the $recipe recipe is not one that this test knows how to check: $line"
    ;;
  esac
done

finish
