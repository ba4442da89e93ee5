#!/bin/bash
# SPDX-License-Identifier: MIT
# The manual page renders without a single warning, both through groff and through man, and
# its EXAMPLES program, compiled and run, prints what the page says it prints.
#
# usage: check_manual_page.sh --page=PAGE --cc=C_COMPILER --archive=LIBCARGF_A --scratch=SCRATCH_DIR
source "$(dirname "${BASH_SOURCE[0]}")/support/check.sh"

arguments page cc archive scratch -- "$@"
export LC_ALL=C.UTF-8 MANWIDTH=80
require_tool groff groff-base
require_tool man man-db

warnings=$(groff -t -man -Tutf8 -ww -z "$page" 2>&1) || fail "groff failed: $warnings"
expect "groff's warnings" "$warnings" ""
warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "man failed: $warnings"
expect "man's warnings" "$warnings" ""
capture rendered man -l "$page"
expect "the rendered page has the synopsis" "$([[ $rendered == *"float cargf(float complex z);"* ]] && echo yes)" "yes"

# The program is the indented text from "Program source" to "SEE ALSO"; its output is shown
# after "$ ./example", up to the blank line.
mkdir -p "$scratch"
sed -n '/^   Program source$/,/^SEE ALSO$/p' <<<"$rendered" | sed '1d;$d' | sed 's/^       //' >"$scratch/example.c"
sed -n '/^ *\$ \.\/example$/,/^$/p' <<<"$rendered" | sed '1d;$d' | sed 's/^ *//' >"$scratch/expected"
[[ -s $scratch/example.c && -s $scratch/expected ]] || fail "no example program or output found"
"$cc" -Wall -Wextra -Werror -fno-builtin-cargf -o "$scratch/example" "$scratch/example.c" "$archive" -lm
require_own_cargf "$scratch/example" static
"$scratch/example" >"$scratch/printed" || fail "the example exited with $?"
expect "the example prints what the page shows" "$(diff -u "$scratch/expected" "$scratch/printed" || true)" ""
finish
