#!/bin/bash
# SPDX-License-Identifier: MIT
# A README recipe for an installed tree, its lines run one at a time as a user runs them, in
# a scratch folder that holds the examples as program.c and program.cpp, against the install
# PREFIX (PKG_CONFIG_PATH set to its pkg-config folder, as the README says for a prefix of
# one's own): `pkg-config`, its block "pkg-config", whose lines each build a program, shown to
# take this library's cargf, then run, as their comments say; `profiling`, its block
# "profiling", which builds the program for the profiler, shown to hold this library's cargf,
# runs it, and has gprof and uftrace count its calls of cargf, one per line that the example
# prints; `binding`, its block "which-cargf", Troubleshooting's check of which cargf a program
# calls, run on programs linked each way of a table, by GNU ld and by lld, with libm before and
# after this library: what the check shows, read as the README says (CARGF_* this library's,
# GLIBC_* libm's), must be what the dynamic loader binds the program's call to.
#
# usage: check_readme_recipe.sh --recipe=pkg-config|profiling|binding --source=SOURCE_DIR
#          --prefix=PREFIX --scratch=SCRATCH_DIR --cc=C_COMPILER
# environment: NM (the target's)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"

arguments recipe source prefix scratch cc -- "$@"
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
pkg-config | profiling) capture block named_block "$readme" "$recipe" ;;
binding) capture block named_block "$readme" which-cargf ;;
*) fail "unknown recipe $recipe" ;;
esac

if [[ $recipe == binding ]]; then
  require_tool ld.lld lld
  pkg_config_words cflags --cflags cargf
  pkg_config_words libs --libs cargf
  by_hand=(-fno-builtin-cargf -o program program.c)
  # Each row: its name, what the loader binds the call to (this library's cargf, or libm's),
  # and the link. lld keeps an unused import of libm's cargf where --wrap=cargf meets -lm.
  cases=(
    "pkg-config's flags|cargf|${cflags[*]@Q} -o program program.c ${libs[*]@Q}"
    "pkg-config's flags, -lm first, lld|cargf|-fuse-ld=lld -lm ${cflags[*]@Q} -o program program.c ${libs[*]@Q}"
    "pkg-config's flags, -lm last, lld|cargf|-fuse-ld=lld ${cflags[*]@Q} -o program program.c ${libs[*]@Q} -lm"
    "-lcargf then -lm, lld|cargf|-fuse-ld=lld ${by_hand[*]} -L${lib@Q} -lcargf -lm"
    "-lm then -lcargf|libm|${by_hand[*]} -lm -L${lib@Q} -lcargf"
    "-lm then -lcargf, lld|libm|-fuse-ld=lld ${by_hand[*]} -lm -L${lib@Q} -lcargf"
  )
  for row in "${cases[@]}"; do
    IFS='|' read -r name want link <<<"$row"
    rm -f "$scratch/program"
    (cd "$scratch" && eval "\"\$cc\" $link") >"$scratch/link.log" 2>&1 ||
      fail "$name: the program does not link: $(cat "$scratch/link.log")"
    # The loader's binding of the call, its object's file as the row names it.
    bound=$(LD_LIBRARY_PATH=$lib cargf_bound_in "$scratch/program")
    case $bound in
    */libcargf.so.1) bound=cargf ;;
    */libm.so.6) bound=libm ;;
    esac
    expect "$name: the loader binds the call to" "$bound" "$want"
    # The check as the README gives it, and its verdict as the README reads it.
    shown=$(cd "$scratch" && bash -euo pipefail <<<"$block") || shown=""
    versions=$(awk '{ sub(/^.*@/, "", $NF); sub(/_[0-9.]*$/, "", $NF); print $NF }' <<<"$shown" | sort -u)
    case $versions in
    CARGF) verdict=cargf ;;
    GLIBC) verdict=libm ;;
    *) verdict="neither: $shown" ;;
    esac
    expect "$name: the README's check says the call goes to" "$verdict" "$want"
  done
  finish
fi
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
