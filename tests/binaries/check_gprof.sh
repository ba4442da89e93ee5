#!/bin/bash
# SPDX-License-Identifier: MIT
# gprof: the example built for profiling with the profiling archive (and FLAGS, such as
# -flto), run as the target's programs run here, writes gmon.out, and the target's gprof
# counts every one of its calls of cargf.
#
# usage: check_gprof.sh --profiling=LIBCARGF_P_A --example=EXAMPLE_C --expected=EXAMPLE_EXPECTED
#          --scratch=SCRATCH_DIR [--extra-flags="FLAG..."]
# environment: FACTS (the target's, as a shell file), TARGET_CC (the C compiler as a command),
# PROFILE_FLAGS, GPROF, NM, OBJDUMP (the target's), INCLUDE_DIR, RUN (how to run a target
# program here, or empty), OWN_CARGF_PE (Windows: the proof of a program's cargf, check.sh)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

arguments profiling example expected scratch extra_flags? -- "$@"
read -r -a extra <<<"$extra_flags"
: "${TARGET_CC:?} ${GPROF:?} ${OBJDUMP:?} ${INCLUDE_DIR:?}"
source "${FACTS:?}"
read -r -a run <<<"${RUN:-}"
read -r -a cc <<<"$TARGET_CC"
read -r -a flags <<<"${PROFILE_FLAGS:--pg}"
prefix=${fact_SYMBOL_PREFIX[*]}

rm -rf "$scratch" && mkdir -p "$scratch"
program=$scratch/cargf_example_profiled
[[ ${fact_SYSTEM[*]} == Windows ]] && program+=.exe
# Optimized, as the examples' recipes build it (on hppa, glibc's _mcount loses the floats of
# an unoptimized instrumented caller).
"${cc[@]}" -O2 -fno-builtin-cargf -I"$INCLUDE_DIR" "${flags[@]}" "${extra[@]}" -o "$program" "$example" "$profiling" -lm ||
  fail "the example does not link for profiling with $(basename "$profiling") $extra_flags"
if [[ ${fact_SYSTEM[*]} == Windows ]]; then
  require_own_cargf_pe "$program" static
else
  require_own_cargf "$program" static "${run[@]}"
fi
(cd "$scratch" && "${run[@]}" "$program" >cargf_example.out) || fail "the profiled example failed"
# wine writes the C runtime's text-mode line ends, as Windows does; elsewhere there are none.
output=$(tr -d '\r' <"$scratch/cargf_example.out") want=$(cat "$expected")
if [[ -n ${fact_UNROUNDED_RESULT[*]} ]]; then
  # The example prints the call's value as a double: the bits are the tests' business; here
  # the calls alone are compared.
  echo "note: ${fact_UNROUNDED_RESULT[*]}: the example prints more digits than a float holds; its values are not compared"
  output=$(sed 's/ = .*//' <<<"$output") want=$(sed 's/ = .*//' <<<"$want")
fi
expect "the profiled example's output" "$output" "$want"
[[ -s $scratch/gmon.out ]] || fail "the profiled example wrote no gmon.out"
capture profile "$GPROF" -b -p "$program" "$scratch/gmon.out"
# Each line of the example's output is one call of cargf.
calls=$(wc -l <"$expected")
# gprof names a function by its code, which is .cargf where functions are named by descriptors.
counted=$(awk -v c="${prefix}cargf" '$NF == "cargf" || $NF == c || $NF == "." c { print $4 }' <<<"$profile")
# MinGW-w64's libgmon records each arc's count as a C long, 32 bits on Windows, in a field
# that gprof reads as wide as an address; mingw-w64 12's leaves the field's upper half unset
# on x64. The count there is the field's low 32 bits.
if [[ ${fact_SYSTEM[*]} == Windows && $counted =~ ^[0-9]+$ ]] && ((counted >> 32)); then
  echo "note: gprof read the count $counted, whose upper 32 bits libgmon left unset: its low 32 bits, $((counted & 0xffffffff)), are the count"
  counted=$((counted & 0xffffffff))
fi
expect "gprof's count of cargf's calls" "$counted" "$calls"
finish
