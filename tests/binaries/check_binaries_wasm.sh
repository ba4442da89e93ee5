#!/bin/bash
# SPDX-License-Identifier: MIT
# Checks the WebAssembly archives with the target's own (LLVM) binutils: each member is a wasm
# object, machine code and not the compiler's intermediate code, defines cargf, visible (not
# the hidden that clang gives wasm32 objects by default), and no other symbol, needs only
# atan2f (and the profiler hook, in the profiling archive) and holds no data; and a C program
# links each archive with -lm alone, and runs and prints what the example shows, once it is
# shown to call this cargf; where no C library gives the profiler hook, the profiling archive
# leaves exactly the hook undefined. Each archive has the index that a link takes cargf by.
#
# usage: check_binaries_wasm.sh --static=LIBCARGF_A --profiling=LIBCARGF_P_A --example=EXAMPLE_C
#          --scratch=SCRATCH_DIR
#   (LIBCARGF_P_A is "-" where the build has no profiling archive)
# environment: FACTS (the target's, as a shell file), NM, OBJDUMP (the target's), TARGET_CC
# (the C compiler as a command), RUN (how to run a target program here: it proves the
# program's cargf from its link map, PROGRAM.map, or Emscripten's from its link's trace,
# before it runs it)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

arguments static profiling example scratch -- "$@"
: "${NM:?} ${OBJDUMP:?} ${TARGET_CC:?} ${RUN:?}"
source "${FACTS:?}"
read -r -a run <<<"$RUN"
read -r -a cc <<<"$TARGET_CC"
archives=("$static")
echo "note: no shared library here: ${fact_NO_SHARED_LIBRARY[*]}"
if [[ $profiling != - ]]; then
  archives+=("$profiling")
else
  echo "note: no profiling archive here: ${fact_NO_PROFILER[*]}"
fi

symbols_of() {  # symbols_of NM_OPTION... ARCHIVE: the symbols that nm lists, sorted, as words
  local listing
  capture listing "$NM" "$@" --format=just-symbols
  words "$(grep -v ':$' <<<"$listing" | sed '/^$/d' | sort -u)"
}

for archive in "${archives[@]}"; do
  name=$(basename "$archive")
  needs=atan2f
  [[ $archive == "$profiling" ]] && needs=$(words "$(printf '%s\n' atan2f "${fact_HOOK[@]}" | sort)")
  expect "$name: global symbols" "$(symbols_of --defined-only --extern-only "$archive")" "cargf"
  expect "$name: needs" "$(symbols_of --undefined-only "$archive")" "$needs"
  # The index, by which a link takes cargf from the archive: LLVM's ar (emar) writes it for
  # wasm objects, GNU ar does not. (The member is s_cargf.cpp.obj where CMake names objects so.)
  capture index "$NM" --print-armap "$archive"
  expect "$name: its index" \
    "$(sed -n '/^Archive map$/,/^$/p' <<<"$index" | sed '1d; /^$/d; s/[.]obj$/.o/')" "cargf in s_cargf.cpp.o"
  # Each member a wasm object, which objdump reads as one: intermediate code (LLVM bitcode,
  # which a program's link-time optimization would compile again) is not one.
  capture headers "$OBJDUMP" -h "$archive"
  expect "$name: members in wasm's object format" \
    "$(lines_matching 'file format' "$headers" | sed 's/.*file format //' | sort -u)" "wasm"
  # No data segment, and so no DATA section, nor any in a member's symbol table.
  expect "$name: data sections" "$(words "$(awk '$2 ~ /^(DATA|DATACOUNT)$/ { print $2 }' <<<"$headers")")" ""
  capture table "$OBJDUMP" -t "$archive"
  cargf_entries=$(awk '$NF == "cargf" && $3 == "F" && $4 == "CODE"' <<<"$table")
  expect "$name: cargf defined once, a function in the code" "$(grep -c . <<<"$cargf_entries" || true)" "1"
  expect "$name: cargf visible to programs (not hidden)" "$(lines_matching '\.hidden' "$cargf_entries")" ""
  expect "$name: data symbols" "$(awk '$3 == "O"' <<<"$table")" ""
done

# A C program links each archive with the C compiler and -lm alone, writing its link map, and
# runs: the runner proves from that map and the program's function names that its cargf is
# the archive's (wasi-libc has its own) before it starts it.
mkdir -p "$scratch"
for archive in "${archives[@]}"; do
  name=$(basename "$archive")
  program=$scratch/$(basename "$archive" .a)_example
  link=("${cc[@]}" -fno-builtin-cargf -o "$program" "$example" "$archive" -lm)
  # The link map that the runner reads; Emscripten's emcc drops one, and its link launcher,
  # first in TARGET_CC, writes the link's trace of cargf, which its runner reads instead.
  [[ ${fact_SYSTEM[*]} == Emscripten ]] || link+=("-Wl,--Map=$program.map")
  if [[ $archive == "$profiling" && -n ${fact_NO_PROFILER_RUNTIME[*]} ]]; then
    link_errors=$("${link[@]}" 2>&1) &&
      fail "$name: the example links with -lm alone, though no C library here gives ${fact_HOOK[*]}"
    # (wasm-ld ends the line with the name; emcc adds what references it)
    undefined=$(sed -n 's/.*undefined symbol: \([^ ]*\).*/\1/p' <<<"$link_errors" | sort -u)
    expect "$name: linked with -lm alone, the example lacks only the hook" "$(words "$undefined")" \
      "${fact_HOOK[*]}"
    echo "note: $name: ${fact_NO_PROFILER_RUNTIME[*]}"
    continue
  fi
  if "${link[@]}"; then
    status=0
    "${run[@]}" "$program" >"$program.out" || status=$?
    expect "$name: example linked with -lm exits" "$status" "0"
    expect "$name: example prints what the example shows" "$(cat "$program.out")" \
      "$(cat "${example%.c}.expected")"
  else
    expect "$name: example links with -lm alone" "no" "yes"
  fi
done

finish
