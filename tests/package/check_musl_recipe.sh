#!/bin/bash
# SPDX-License-Identifier: MIT
# docs/musl.md's recipe as a user runs it, in a clone (a view of SOURCE_DIR), against the
# install tree PREFIX: its block "link" builds the example with musl-gcc against the shared
# library and against the static archive and shows which cargf each took, which is read here;
# its block "run" runs them, once this test's own reading of the programs agrees.
#
# usage: check_musl_recipe.sh --source=SOURCE_DIR --prefix=PREFIX --scratch=SCRATCH_DIR
# environment: NM (the target's)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"

arguments source prefix scratch -- "$@"
page=$source/docs/musl.md
# The tools' output read in the C locale, untranslated.
export LC_ALL=C
unset LANGUAGE

capture link_block named_block "$page" link
capture run_block named_block "$page" run
clone_view "$source" "$scratch"
cp "$source/examples/cargf_example.c" "$scratch/program.c"
export PREFIX=$prefix
status=0
(cd "$scratch" && bash -euo pipefail <<<"$link_block") >"$scratch/shown" 2>&1 || status=$?
((status == 0)) || fail "the recipe's build fails (status $status): $(cat "$scratch/shown")"
shown=$(cat "$scratch/shown")

# Each definition of cargf that the two links' traces name, by its file (whatever the linker
# prints before it; an archive's member as ARCHIVE(MEMBER)): the shared library's, then the
# archive's, and no other (musl's libc.so, met later, is a reference).
defined=()
while IFS= read -r file; do
  if [[ $file == *\(*\) ]]; then
    [[ ${file%(*} -ef $prefix/lib/libcargf.a ]] && file="PREFIX/lib/libcargf.a(${file##*(}"
  else
    [[ $file -ef $prefix/lib/libcargf.so ]] && file=PREFIX/lib/libcargf.so
  fi
  defined+=("$file")
done < <(sed -n 's/^\(.*: \)\{0,1\}\(.*\): definition of cargf$/\2/p' <<<"$shown")
expect "the recipe: the definitions of cargf that the links' traces name" "${defined[*]:-}" \
  "PREFIX/lib/libcargf.so PREFIX/lib/libcargf.a(s_cargf.cpp.o)"
# cargf.pc links the program's calls to __wrap_cargf, cargf's other name, which no other library
# defines: the program's one relocation of a cargf names it (objdump -R: OFFSET TYPE SYMBOL).
expect "the recipe: the program's dynamic cargf" "$(lines_matching ' (__wrap_)?cargf@' "$shown" | awk '{ print $NF }')" \
  "__wrap_cargf@CARGF_1.2"
# musl's loader lists the objects it loads, in the order it looks symbols up in, each as
# NAME => PATH (ADDRESS).
listed=$(awk '$2 == "=>" { print $1 }' <<<"$shown")
expect "the recipe: the objects that musl's loader loads, in order" "$(words "$listed")" "libcargf.so.1 libc.so"
from=$(awk '$1 == "libcargf.so.1" && $2 == "=>" { print $3 }' <<<"$shown")
expect "the recipe: libcargf.so.1 loaded from" \
  "$([[ -n $from && $from -ef $prefix/lib/libcargf.so.1 ]] && echo PREFIX/lib || echo "$from")" "PREFIX/lib"

# This test's own reading of the two programs, as every check here reads a program before it
# runs it.
expect "program takes cargf" "$(cargf_linked_in "$scratch/program")" "shared library"
expect "program-static holds cargf" "$(cargf_linked_in "$scratch/program-static")" "own"
((checks_failed == 0)) || fail "the programs are not shown to call this cargf; not run"

(cd "$scratch" && bash -euo pipefail <<<"$run_block") >"$scratch/ran" 2>"$scratch/ran.err" || status=$?
((status == 0)) || fail "the recipe's runs fail (status $status): $(cat "$scratch/ran.err")"
expect "the recipe: the two programs print what the example shows" "$(cat "$scratch/ran")" \
  "$(cat "$source/examples/cargf_example.expected")
$(cat "$source/examples/cargf_example.expected")"

finish
