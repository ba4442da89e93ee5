#!/bin/bash
# SPDX-License-Identifier: MIT
# Checks the WebAssembly archives with LLVM's binutils (GNU's read no wasm objects): each has
# the index that a link takes cargf by, defines cargf, visible, and no other global symbol,
# needs only atan2f (and the profiler hook, in the profiling archive), holds wasm code alone
# (no LLVM bitcode, which a program's link-time optimization would compile again) and no
# data; and a C program links the static archive with the C compiler and -lm alone, and runs,
# once the runner has shown it to call this cargf, printing what the example shows (the
# profiling archive's program lacks only the profiler hook, which a program supplies).
#
# usage: check_binaries_wasm.sh --static=LIBCARGF_A --profiling=LIBCARGF_P_A --cc=C_COMPILER
#          --example=EXAMPLE_C --scratch=SCRATCH_DIR
#   (LIBCARGF_P_A is "-" where the build has no profiling archive; C_COMPILER is the command as
#   one word, with the link flags and the launcher that write the trace the runner reads)
# environment: FACTS (the target's, as a shell file), NM, OBJDUMP, READELF (LLVM's: readobj),
# RUN (how to run a target program here: the runner, which proves its cargf first)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

arguments static profiling cc example scratch -- "$@"
: "${NM:?} ${OBJDUMP:?} ${READELF:?} ${RUN:?}"
read -r -a run <<<"$RUN"
read -r -a cc <<<"$cc"
source "${FACTS:?}"
archives=("$static")
echo "note: no shared library here: ${fact_NO_SHARED_LIBRARY[*]}"
if [[ $profiling != - ]]; then
  archives+=("$profiling")
else
  echo "note: no profiling archive here: ${fact_NO_PROFILER[*]}"
fi

# LLVM's nm names each member on a line of its own, ending with a colon: left out.
symbols() {
  local listing
  capture listing "$NM" "$@" --format=just-symbols
  words "$(grep -v ':$' <<<"$listing" | sort -u)"
}

for archive in "${archives[@]}"; do
  name=$(basename "$archive")
  expect "$name: global symbols" "$(symbols --defined-only --extern-only "$archive")" "cargf"
  wanted=atan2f
  [[ $archive == "$profiling" ]] && wanted=$(words "$(printf '%s\n' atan2f "${fact_HOOK[@]}" | sort)")
  expect "$name: needs" "$(symbols --undefined-only "$archive")" "$wanted"
  # The index, by which a link takes cargf from the archive: emar (llvm-ar) writes it for
  # wasm objects, GNU ar would not.
  capture index "$NM" --print-armap "$archive"
  expect "$name: its index" "$(sed -n '/^Archive map$/,/^$/p' <<<"$index" | sed '1d; /^$/d')" \
    "cargf in s_cargf.cpp.o"
  # wasm code in every member, never LLVM's bitcode.
  capture headers "$OBJDUMP" -h "$archive"
  expect "$name: members of wasm code" "$(lines_matching 'file format wasm$' "$headers" | wc -l)" "1"
  # No data: no data section, and no symbol of data.
  expect "$name: data sections" "$(words "$(awk '$2 ~ /^(DATA|DATACOUNT)$/ { print $2 }' <<<"$headers")")" ""
  capture listing "$NM" "$archive"
  expect "$name: data symbols" "$(words "$(awk 'NF >= 2 && $(NF-1) ~ /^[dDbBrR]$/ { print $NF }' <<<"$listing")")" ""
  # cargf visible to the program that links it: not hidden, as wasm objects' symbols
  # may be by default.
  capture readobj "$READELF" --symbols "$archive"
  expect "$name: cargf hidden" \
    "$(awk '/Name: cargf$/ { on = 1 } on && /VISIBILITY_HIDDEN/ { print "hidden" } on && /^ *}/ { on = 0 }' <<<"$readobj")" ""
done

# A C program links each archive with the C compiler and -lm alone, and runs under the runner,
# which first proves its cargf from the link's trace and the module's names.
mkdir -p "$scratch"
for archive in "${archives[@]}"; do
  name=$(basename "$archive")
  program=$scratch/$(basename "$archive" .a)_example.js
  # No C library gives the profiler hook (NO_PROFILER_RUNTIME): the program does, and the
  # profiling archive alone leaves exactly the hook undefined.
  if [[ $archive == "$profiling" ]]; then
    link_errors=$("${cc[@]}" -fno-builtin-cargf -o "$program" "$example" "$archive" -lm 2>&1) &&
      fail "$name: the example links with -lm alone, though no C library here gives ${fact_HOOK[*]}"
    undefined=$(sed -n 's/.*undefined symbol: \([^ ]*\).*/\1/p' <<<"$link_errors" | sort -u)
    expect "$name: linked with -lm alone, the example lacks only the hook" "$(words "$undefined")" \
      "${fact_HOOK[*]}"
    echo "note: $name: ${fact_NO_PROFILER_RUNTIME[*]}"
    continue
  fi
  if ! "${cc[@]}" -fno-builtin-cargf -o "$program" "$example" "$archive" -lm; then
    expect "$name: example links with -lm alone" "no" "yes"
    continue
  fi
  status=0
  "${run[@]}" "$program" >"$program.out" || status=$?
  expect "$name: example linked with -lm exits" "$status" "0"
  expect "$name: example prints what the example shows" "$(cat "$program.out")" \
    "$(cat "${example%.c}.expected")"
done

finish
