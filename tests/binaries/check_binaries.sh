#!/bin/bash
# SPDX-License-Identifier: MIT
# Checks the built libraries themselves: each defines cargf and no other global symbol and
# needs only atan2f (and the profiler hook, in the profiling archive); none holds data; the
# shared library is hardened and needs only libm and libc; and a C program links each
# archive with nothing but -lm.
#
# usage: check_binaries.sh LIBCARGF_SO LIBCARGF_A LIBCARGF_P_A C_COMPILER EXAMPLE_C SCRATCH_DIR
set -euo pipefail

shared=$1 static=$2 profiling=$3 cc=$4 example=$5 scratch=$6
failures=0
passes=0

expect() {  # expect DESCRIPTION GOT WANT
  if [[ "$2" == "$3" ]]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL: %s\n  got:  %s\n  want: %s\n' "$1" "$2" "$3"
  fi
}

words() { tr '\n' ' ' | sed 's/ *$//'; }

# Global symbols, without the symbol versions the dynamic table adds.
defined_globals() { nm "$@" --defined-only --extern-only --format=just-symbols | sed 's/@.*//' | sort -u | words; }
# _GLOBAL_OFFSET_TABLE_ is the linker's own symbol, which reaching atan2f through the GOT names.
undefined() { nm "$@" --undefined-only --format=just-symbols | sed 's/@.*//' | grep -vx _GLOBAL_OFFSET_TABLE_ | sort -u | words; }
# Sizes of every data section, which must all be empty or absent.
data_sections() { size -A "$1" | awk '$1 ~ /^\.(data|bss|rodata)/ && $2 != 0 { print $1 "=" $2 }' | words; }

expect "shared library: global symbols" "$(defined_globals -D "$shared")" "cargf"
expect "static archive: global symbols" "$(defined_globals "$static")" "cargf"
expect "profiling archive: global symbols" "$(defined_globals "$profiling")" "cargf"
expect "shared library: needs" "$(undefined -D "$shared")" "atan2f"
expect "static archive: needs" "$(undefined "$static")" "atan2f"
expect "profiling archive: needs" "$(undefined "$profiling")" "atan2f mcount"
for library in "$shared" "$static" "$profiling"; do
  expect "$(basename "$library"): non-empty data sections" "$(data_sections "$library")" ""
done

dynamic=$(readelf -dW "$shared")
headers=$(readelf -lW "$shared")
expect "shared library: SONAME" "$(sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p' <<<"$dynamic")" "libcargf.so.1"
expect "shared library: NEEDED outside libm and libc" \
  "$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic" | grep -vx -e libm.so.6 -e libc.so.6 | words)" ""
expect "shared library: binds now" "$(grep -cE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic")" "2"
expect "shared library: text relocations" "$(grep -c TEXTREL <<<"$dynamic" || true)" "0"
expect "shared library: RELRO segment" "$(grep -c GNU_RELRO <<<"$headers")" "1"
expect "shared library: stack flags" "$(awk '$1 == "GNU_STACK" { print $7 }' <<<"$headers")" "RW"

# A C program links each archive with the C compiler and -lm alone: no C++ runtime is needed.
mkdir -p "$scratch"
for archive in "$static" "$profiling"; do
  program=$scratch/$(basename "$archive" .a)_example
  if "$cc" -fno-builtin-cargf -o "$program" "$example" "$archive" -lm; then
    expect "$(basename "$archive"): example linked with -lm runs" "$("$program" >/dev/null && echo ok)" "ok"
    expect "$(basename "$archive"): example needs" \
      "$(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | words)" "libc.so.6 libm.so.6"
  else
    expect "$(basename "$archive"): example links with -lm alone" "no" "yes"
  fi
done

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
