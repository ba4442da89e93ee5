#!/bin/bash
# SPDX-License-Identifier: MIT
# Checks the Windows (PE) libraries with the target's own binutils: the DLL is named as the
# table says, exports cargf and nothing else, imports only what the table allows (for msvcrt
# nothing, not even the C runtime, since atan2f is linked into it; for the UCRT atan2f alone,
# from the UCRT), can be loaded anywhere and never runs
# its data, holds no data, and has the same code for cargf as the static archive; the import
# library names that DLL and cargf; each archive defines cargf alone and needs only atan2f (and
# the profiler hook, in the profiling archive); and a C program links the import library, and
# each archive with -lm alone, and runs under wine, the first with nothing but the DLL beside
# it, each once it is shown to call this cargf, and each loads one C runtime, the table's.
#
# usage: check_binaries_windows.sh --dll=DLL --import=IMPORT_LIBRARY --static=LIBCARGF_A
#          --profiling=LIBCARGF_P_A --example=EXAMPLE_C --scratch=SCRATCH_DIR
# environment: FACTS (the target's, as a shell file), NM, OBJDUMP (the target's), TARGET_CC
# (the C compiler as a command), PROFILE_FLAGS, INCLUDE_DIR, RUN (how to run a target program
# here), OWN_CARGF_PE (the proof of a program's cargf, check.sh)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

arguments dll import static profiling example scratch -- "$@"
: "${NM:?} ${OBJDUMP:?} ${TARGET_CC:?} ${INCLUDE_DIR:?}"
source "${FACTS:?}"
read -r -a cc <<<"$TARGET_CC"
read -r -a profile_flags <<<"${PROFILE_FLAGS:--pg}"
# The objects name C functions with the target's prefix; its DLLs export them without.
prefix=${fact_SYMBOL_PREFIX[*]}

defined_globals() {
  local listing
  capture listing "$NM" "$@" --defined-only --extern-only --format=just-symbols
  words "$(sort -u <<<"$listing")"
}
needed_symbols() {
  local listing
  capture listing "$NM" "$@" --undefined-only --format=just-symbols
  words "$(sort -u <<<"$listing")"
}

expect "DLL: its file name" "$(basename "$dll")" "${fact_DLL_NAME[*]}"
capture headers "$OBJDUMP" -p "$dll"
# Each row of the name pointer table, "[ index]" first and the name last (binutils from 2.44
# put the ordinal and the hint between them, and a heading above the rows).
exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" |
  sed -n 's/^\s*\[ *[0-9]*\].*[[:space:]]\([^[:space:]]\{1,\}\)$/\1/p')
expect "DLL: exports" "$(words "$exports")" "cargf"
expect "DLL: its own name, in its export table" "$(sed -n 's/^Name \s*[0-9a-f]* *//p' <<<"$headers")" "${fact_DLL_NAME[*]}"
# The DLL imports nothing where atan2f is linked into it (msvcrt), and no runtime DLL is; where
# its C runtime is a DLL (the UCRT), atan2f alone, from it (DLL_IMPORTS), and so nothing from
# msvcrt.dll. Each pattern names one import, and each import matches one.
pe_imports dll_imports "$dll"
# Each import as the pattern that it matches (as itself where it matches none).
as_patterns=$(while read -r import; do
  [[ -n $import ]] || continue
  for pattern in "${fact_DLL_IMPORTS[@]}"; do
    if grep -q -i -x -E -- "$pattern" <<<"$import"; then echo "$pattern"; continue 2; fi
  done
  echo "$import"
done <<<"$dll_imports")
expect "DLL: imports, each as the pattern of DLL_IMPORTS that it matches" \
  "$(words "$(sort <<<"$as_patterns")")" "$(words "$(printf '%s\n' "${fact_DLL_IMPORTS[@]}" | sort)")"
expect "DLL: characteristics" \
  "$(words "$(sed -n '/^DllCharacteristics/,/^[A-Z]/p' <<<"$headers" | sed -n 's/^\s\s*\([A-Z_]*\)$/\1/p')")" \
  "${fact_DLL_CHARACTERISTICS[*]}"

capture sections "$OBJDUMP" -h "$dll"
data=$(awk '$2 ~ /^\.(data|bss|tls)/ && $3 !~ /^0+$/ { print $2 }' <<<"$sections")
expect "DLL: non-empty data sections" "$(words "$data")" ""

expect "static archive: global symbols" "$(defined_globals "$static")" "${prefix}cargf"
expect "profiling archive: global symbols" "$(defined_globals "$profiling")" "${prefix}cargf"
expect "static archive: needs" "$(needed_symbols "$static")" "${prefix}atan2f"
expect "profiling archive: needs" "$(needed_symbols "$profiling")" \
  "$(words "$(sort <<<"${prefix}atan2f
${fact_HOOK[*]}")")"
for library in "$static" "$profiling"; do
  capture sections "$OBJDUMP" -h "$library"
  data=$(awk '$2 ~ /^\.(data|bss|rdata)/ && $3 !~ /^0+$/ { print $2 }' <<<"$sections")
  expect "$(basename "$library"): non-empty data sections" "$(words "$data")" ""
done

# The import library: cargf's stub and its import slot, for the DLL by its name.
capture import_symbols "$NM" "$import" --defined-only --extern-only --format=just-symbols
expect "import library: cargf and its slot" \
  "$(words "$(grep -xE "_?_imp__?cargf|_?cargf" <<<"$import_symbols" | sort)")" \
  "$(words "$(sort <<<"__imp_${prefix}cargf
${prefix}cargf")")"
named=$(LC_ALL=C grep -a -o -F "${fact_DLL_NAME[*]}" "$import" | sort -u || true)
expect "import library: names the DLL" "$named" "${fact_DLL_NAME[*]}"

# The same code for cargf in the DLL as in the archive: its instructions, the jump's target aside.
cargf_code() {
  local listing
  capture listing "$OBJDUMP" -d --no-show-raw-insn "$1"
  # (awk reads to the end: one that quit at the jump would kill sed with SIGPIPE under pipefail.)
  sed -n "/<${prefix}cargf>:\$/,/^\$/p" <<<"$listing" | sed -n 's/^\s*[0-9a-f]*:\s*//p' |
    awk 'done { next } /^jmp / { print "jmp"; done = 1; next } { print }'
}
expect "DLL: cargf's instructions as the static archive's" "$(cargf_code "$dll")" "$(cargf_code "$static")"

# Programs built as users build them, run under wine.
rm -rf "$scratch" && mkdir -p "$scratch/beside-dll"
compile=("${cc[@]}" -fno-builtin-cargf -I"$INCLUDE_DIR")
if "${compile[@]}" -o "$scratch/beside-dll/example.exe" "$example" "$import" -lm; then
  cp "$dll" "$scratch/beside-dll/"
  require_own_cargf_pe "$scratch/beside-dll/example.exe" dll
  # It exits 0, and loads one C runtime, the table's, whatever the DLL beside it imports: a
  # DLL of the UCRT in a program of msvcrt.dll would bring a second one.
  c_runtimes_loaded runtimes "$scratch/beside-dll" ./example.exe >"$scratch/beside-dll/example.out"
  expect "example with nothing but ${fact_DLL_NAME[*]} beside it: the C runtimes it loads" \
    "$runtimes" "${fact_C_LIBRARY[*]}"
else
  expect "example links with the import library" "no" "yes"
fi
for archive in "$static" "$profiling"; do
  program=$scratch/$(basename "$archive" .a)_example.exe
  flags=()
  [[ $archive == "$profiling" ]] && flags=("${profile_flags[@]}")
  if "${compile[@]}" "${flags[@]}" -o "$program" "$example" "$archive" -lm; then
    require_own_cargf_pe "$program" static
    c_runtimes_loaded runtimes "$scratch" "$program" >"$program.out"
    expect "$(basename "$archive"): example linked with -lm: the C runtimes it loads" \
      "$runtimes" "${fact_C_LIBRARY[*]}"
  else
    expect "$(basename "$archive"): example links with -lm alone" "no" "yes"
  fi
done

finish
