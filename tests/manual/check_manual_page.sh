#!/bin/bash
# SPDX-License-Identifier: MIT
# The manual page renders without a single warning, both through groff and through man, and
# its EXAMPLES program, compiled and run, prints what the page says it prints.
#
# usage: check_manual_page.sh PAGE C_COMPILER LIBCARGF_A SCRATCH_DIR
set -euo pipefail

page=$1 cc=$2 archive=$3 scratch=$4
export LC_ALL=C.UTF-8 MANWIDTH=80
fail() { echo "FAIL: $*"; exit 1; }

warnings=$(groff -t -man -Tutf8 -ww -z "$page" 2>&1)
[[ -z $warnings ]] || fail "groff warns: $warnings"
warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man warns: $warnings"
rendered=$(man -l "$page")
[[ $rendered == *"float cargf(float complex z);"* ]] || fail "the rendered page has no synopsis"

# The program is the indented text from "Program source" to "SEE ALSO"; its output is shown
# after "$ ./example", up to the blank line.
mkdir -p "$scratch"
sed -n '/^   Program source$/,/^SEE ALSO$/p' <<<"$rendered" | sed '1d;$d' | sed 's/^       //' >"$scratch/example.c"
sed -n '/^ *\$ \.\/example$/,/^$/p' <<<"$rendered" | sed '1d;$d' | sed 's/^ *//' >"$scratch/expected"
[[ -s $scratch/example.c && -s $scratch/expected ]] || fail "no example program or output found"
"$cc" -Wall -Wextra -Werror -fno-builtin-cargf -o "$scratch/example" "$scratch/example.c" "$archive" -lm
"$scratch/example" >"$scratch/printed"
diff -u "$scratch/expected" "$scratch/printed" || fail "the example prints something else than the page shows"
echo "the manual page renders cleanly and its example prints what it shows"
