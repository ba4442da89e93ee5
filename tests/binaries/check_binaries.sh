#!/bin/bash
# SPDX-License-Identifier: MIT
# Checks the built libraries themselves, with the target's own binutils: each defines cargf
# and no other global symbol and needs only atan2f (and the profiler hook, in the profiling
# archive); none holds data or the compiler's intermediate code; the shared library exports cargf under its own version, is
# hardened and needs only what gives atan2f; every object carries the architecture's
# control-flow protection marks; and a C program links each archive with nothing but -lm,
# and runs (where a program of the target's can run here; where its C library defines a
# cargf of its own and its users link statically, linked fully static too).
#
# Where cargf.pc links with -Wl,--wrap=cargf (WRAP_ALIAS ON), the shared library and the static
# archive have __wrap_cargf too, a weak alias of their cargf, the shared library's under a
# version of its own.
#
# usage: check_binaries.sh --shared=LIBCARGF_SO --static=LIBCARGF_A --profiling=LIBCARGF_P_A
#          --wrap-alias=ON|OFF --cc=C_COMPILER --example=EXAMPLE_C --scratch=SCRATCH_DIR
#   (LIBCARGF_SO is "-" where the target has no shared library, LIBCARGF_P_A where the build
#   has no profiling archive; C_COMPILER is the command as one word, with its flags where the
#   target needs them: bare metal, whose programs are then linked whole, with no dynamic
#   section, and run through RUN, which proves their cargf from their link maps first)
# environment: FACTS (the target's, as a shell file; where its fact_NOT_RUN says why no program
# of the target's can run here, the example is linked and checked, not run), NM, READELF (the
# target's), RUN (how to run a target program here, or empty)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

arguments shared static profiling wrap_alias cc example scratch -- "$@"
: "${NM:?} ${READELF:?}"
read -r -a run <<<"${RUN:-}"
read -r -a cc <<<"$cc"
# The symbols that the compiler or the linker adds (HELPERS_DEFINED, HELPERS_NEEDED), the
# hook, the RELRO, protection, NEEDED entries and data of the -pg code expected, whether
# functions are named by descriptors: the target's facts.
source "${FACTS:?}"
archives=("$static") libraries=("$static")
if [[ $shared != - ]]; then
  libraries=("$shared" "$static")
else
  echo "note: no shared library here: ${fact_NO_SHARED_LIBRARY[*]}"
fi
if [[ $profiling != - ]]; then
  archives+=("$profiling") libraries+=("$profiling")
else
  echo "note: no profiling archive here: ${fact_NO_PROFILER[*]}"
fi

without() {  # without LINES NAME...: the lines of LINES that are none of the NAMEs
  local lines=$1
  shift
  for name in "$@"; do lines=$(grep -vxF -- "$name" <<<"$lines" || true); done
  words "$(sort -u <<<"$lines")"
}

# Global symbols, without the symbol versions of the dynamic table (checked on their own).
defined_globals() {
  local listing
  capture listing "$NM" "$@" --defined-only --extern-only --format=just-symbols
  without "$(sed 's/@.*//' <<<"$listing")" "${fact_HELPERS_DEFINED[@]}"
}
needed_symbols() {
  local listing
  capture listing "$NM" "$@" --undefined-only --format=just-symbols
  without "$(sed 's/@.*//' <<<"$listing")" "${fact_HELPERS_NEEDED[@]}"
}

if [[ $shared != - ]]; then
  capture exported "$NM" -D --defined-only --extern-only --format=just-symbols "$shared"
  # CARGF_1.0 and CARGF_1.2 are the version definitions' own symbols.
  if [[ $wrap_alias == ON ]]; then
    expect "shared library: global symbols, versioned" "$(words "$(sort <<<"$exported")")" \
      "CARGF_1.0 CARGF_1.2 __wrap_cargf@@CARGF_1.2 cargf@@CARGF_1.0"
  else
    expect "shared library: global symbols, versioned" "$(words "$(sort <<<"$exported")")" "CARGF_1.0 cargf@@CARGF_1.0"
  fi
  expect "shared library: needs" "$(needed_symbols -D "$shared")" "atan2f"
fi
# cargf's kind in a symbol table: code (T), or where functions are named by descriptors, its
# descriptor in .opd (D); a weak function's is W either way.
cargf_kind=T
[[ ${fact_FUNCTION_DESCRIPTORS[*]} == yes ]] && cargf_kind=D
if [[ $wrap_alias == ON ]]; then
  expect "static archive: global symbols" "$(defined_globals "$static")" "__wrap_cargf cargf"
  for library in "${libraries[@]}"; do
    [[ $library == "$profiling" ]] && continue  # the profiling archive has cargf alone, for gprof
    capture symbols "$NM" --defined-only "$library"
    expect "$(basename "$library"): __wrap_cargf, a weak alias of cargf" \
      "$(awk '$3 ~ /^__wrap_cargf(@|$)/ { print $1, $2 }' <<<"$symbols")" \
      "$(awk -v cargf_kind="$cargf_kind" '$3 ~ /^cargf(@|$)/ && $2 == cargf_kind { print $1, "W" }' <<<"$symbols")"
  done
else
  expect "static archive: global symbols" "$(defined_globals "$static")" "cargf"
fi
[[ $profiling == - ]] || expect "profiling archive: global symbols" "$(defined_globals "$profiling")" "cargf"
expect "static archive: needs" "$(needed_symbols "$static")" "atan2f"
[[ $profiling == - ]] || expect "profiling archive: needs" "$(words "$(sort <<<"$(needed_symbols "$profiling" | tr ' ' '\n')")")" \
  "$(words "$(sort <<<"atan2f
${fact_HOOK[*]}")")"

# Where a function's symbol names its descriptor (FUNCTION_DESCRIPTORS: ELFv1), cargf must be
# one in .opd, in every table, and .opd hold that one descriptor (three doublewords) alone.
if [[ ${fact_FUNCTION_DESCRIPTORS[*]} == yes ]]; then
  for library in "${libraries[@]}"; do
    capture sections "$READELF" -SW "$library"
    read -r opd_index opd_size < <(sed 's/^ *\[ *\([0-9]*\)\] */\1 /' <<<"$sections" |
      awk '$2 == ".opd" { print $1, $6 }') || true
    capture symbols "$READELF" -sW "$library"
    cargf_symbols=$(awk '$8 ~ /^cargf(@|$)/ && $7 != "UND" { print $4, $7 }' <<<"$symbols" | sort -u)
    expect "$(basename "$library"): cargf is a function descriptor in .opd" "$cargf_symbols" "FUNC ${opd_index:-none}"
    expect "$(basename "$library"): .opd holds one descriptor" "${opd_size:-none}" "000018"
  done
fi

# Machine code alone in the archives, whatever the build's flags: no member carries the
# compiler's intermediate code (GCC's .gnu.lto_ sections), which a program's link-time
# optimization would compile again, inlining cargf or dropping its profiler hook.
for library in "${archives[@]}"; do
  capture sections "$READELF" -SW "$library"
  expect "$(basename "$library"): sections of intermediate code" \
    "$(words "$(lines_matching '[.]gnu[.]lto_' "$sections" | awk '{ sub(/^ *\[ *[0-9]+\] */, ""); print $1 }' | sort -u)")" ""
done

# A helper that is defined must be hidden, so that no program can bind to it.
for library in "${archives[@]}"; do
  capture symbols "$READELF" -sW "$library"
  for helper in "${fact_HELPERS_DEFINED[@]}"; do
    visible=$(awk -v h="$helper" '$8 == h && $5 == "GLOBAL" && $6 != "HIDDEN"' <<<"$symbols")
    expect "$(basename "$library"): $helper is hidden" "$visible" ""
  done
done

# Every data section is empty or absent (small-data sections included), but what the
# target's -pg code adds to the profiling archive (PROFILING_DATA), at its size.
for library in "${libraries[@]}"; do
  capture sections "$READELF" -SW "$library"
  data=$(sed 's/^ *\[ *[0-9]*\] *//' <<<"$sections" |
    awk '$1 ~ /^\.(data|bss|rodata|sdata|sbss)/ && $5 !~ /^0+$/ { print $1 "=" $5 }')
  allowed_data=""
  [[ $library == "$profiling" ]] && allowed_data=$(words "$(printf '%s\n' "${fact_PROFILING_DATA[@]}" | sort)")
  expect "$(basename "$library"): non-empty data sections" "$(words "$(sort <<<"$data")")" "$allowed_data"
done

# The shared library itself: its name, what it needs, its hardening.
shared_library_checks() {
  capture dynamic "$READELF" -dW "$shared"
  capture headers "$READELF" -lW "$shared"
  expect "shared library: SONAME" "$(sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p' <<<"$dynamic")" "libcargf.so.1"
  # atan2f is all the library needs, and what gives it is all it names (NEEDED): libm, but for
  # musl, whose libm is empty.
  expect "shared library: NEEDED" "$(words "$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic")")" "${fact_NEEDED[*]}"
  expect "shared library: binds now" "$(lines_matching '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' "$dynamic" | wc -l)" "2"
  expect "shared library: text relocations" "$(lines_matching 'TEXTREL' "$dynamic")" ""
  expect "shared library: stack flags" "$(awk '$1 == "GNU_STACK" { print $7 }' <<<"$headers")" "RW"
  relro_segments=1
  [[ ${fact_RELRO[*]} == no ]] && relro_segments=0
  expect "shared library: RELRO segments" "$(lines_matching 'GNU_RELRO' "$headers" | wc -l)" "$relro_segments"
  # No segment both writable and executable, but the one that holds the PLT where the target's
  # dynamic loader writes it (WRITABLE_CODE).
  expect "shared library: writable and executable segments" \
    "$(awk '$1 == "LOAD" && $7 == "RWE"' <<<"$headers" | wc -l)" "${fact_WRITABLE_CODE[*]}"
}
[[ $shared == - ]] || shared_library_checks

# Control-flow protection: the marks that a hardened program needs of every object, PROTECTION
# as "KIND feature: A, B". A linked library carries them in its property note (readelf -n,
# "KIND feature: A, B"); an object there too, or as build attributes (readelf -A,
# "Tag_Feature_A: 1", which GCC 16 writes on AArch64 and the linker makes the note). Each
# required mark must be there; one beside them (GCC 16's GCS) takes nothing from them.
protection=${fact_PROTECTION[*]}
if [[ -n $protection ]]; then
  protection_kind=${protection%%: *}
  IFS=', ' read -r -a protection_marks <<<"${protection#*: }"
  for library in "${libraries[@]}"; do
    capture notes "$READELF" -nW "$library"
    # No attributes at all is an answer too (x86 has none): the notes then hold the marks.
    attributes=$("$READELF" -AW "$library" 2>/dev/null) || true
    marks=$( (sed -n "s/.*$protection_kind: //p" <<<"$notes" | tr ',' '\n'
      sed -n 's/^[[:space:]]*Tag_Feature_\([A-Za-z0-9_]*\):[[:space:]]*1\([[:space:]].*\)\{0,1\}$/\1/p' <<<"$attributes") |
      tr -d ' \t' | sort -u)
    # An archive has one object's marks; each of these holds one object.
    missing=()
    for mark in "${protection_marks[@]}"; do
      grep -qxF -- "$mark" <<<"$marks" || missing+=("$mark")
    done
    expect "$(basename "$library"): marks of '$protection' missing" "${missing[*]}" ""
  done
fi

# A C program links each archive with the C compiler and -lm alone, and runs.
mkdir -p "$scratch"
for archive in "${archives[@]}"; do
  program=$scratch/$(basename "$archive" .a)_example
  # Where no C library gives the profiler hook (NO_PROFILER_RUNTIME), the firmware does: the
  # profiling archive alone leaves exactly the hook undefined.
  if [[ $archive == "$profiling" && -n ${fact_NO_PROFILER_RUNTIME[*]} ]]; then
    link_errors=$("${cc[@]}" -fno-builtin-cargf -o "$program" "$example" "$archive" -lm 2>&1) &&
      fail "$(basename "$archive"): the example links with -lm alone, though no C library here gives ${fact_HOOK[*]}"
    undefined=$(sed -n 's/.*undefined reference to .\(.*\).$/\1/p' <<<"$link_errors" | sort -u)
    expect "$(basename "$archive"): linked with -lm alone, the example lacks only the hook" \
      "$(words "$undefined")" "${fact_HOOK[*]}"
    echo "note: $(basename "$archive"): ${fact_NO_PROFILER_RUNTIME[*]}"
    continue
  fi
  if "${cc[@]}" -fno-builtin-cargf -o "$program" "$example" "$archive" -lm; then
    # The program holds this cargf, from the archive, before it may run: its code (T), or
    # where functions are named by descriptors, its descriptor in .opd (D).
    capture program_symbols "$NM" "$program"
    [[ $(lines_matching " $cargf_kind cargf\$" "$program_symbols" | wc -l) == 1 ]] ||
      fail "$(basename "$archive"): the example holds no cargf of its own; not run"
    if [[ -n ${fact_NOT_RUN[*]} ]]; then
      echo "note: $(basename "$archive"): example linked with -lm, not run: ${fact_NOT_RUN[*]}"
    else
      status=0
      "${run[@]}" "$program" >"$program.out" || status=$?
      expect "$(basename "$archive"): example linked with -lm exits" "$status" "0"
      # Linked whole with its own C library, as on bare metal: what it prints, too.
      [[ $shared != - ]] || expect "$(basename "$archive"): example prints what the example shows" \
        "$(tr -d '\r' <"$program.out")" "$(cat "${example%.c}.expected")"
    fi
    if [[ $shared == - ]]; then
      # Linked whole: no dynamic section, nothing for a loader to do.
      capture program_headers "$READELF" -lW "$program"
      expect "$(basename "$archive"): example's dynamic and interpreter segments" \
        "$(lines_matching '^ *(DYNAMIC|INTERP) ' "$program_headers")" ""
    else
      capture program_dynamic "$READELF" -dW "$program"
      expect "$(basename "$archive"): example needs" \
        "$(words "$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$program_dynamic" | sort)")" \
        "$(words "$(printf '%s\n' "${fact_PROGRAM_NEEDED[@]}" | sort)")"
    fi
  else
    expect "$(basename "$archive"): example links with -lm alone" "no" "yes"
  fi
done

# musl's users link whole programs statically, against its libc.a, which defines a cargf of
# its own: the example so, whose link map must name this archive's definition, and only it.
if [[ ${fact_C_LIBRARY[*]} == musl ]]; then
  program=$scratch/cargf_example_fully_static
  trace=$("${cc[@]}" -static -fno-builtin-cargf -o "$program" "$example" "$static" -lm -Wl,--trace-symbol=cargf 2>&1) ||
    fail "the example does not link statically with $(basename "$static"): $trace"
  # The trace's lines begin with the linker's name, whichever it is (ld, or its full path).
  expect "fully static example: cargf defined by" \
    "$(sed -n 's/^[^ ]*: \(.*\): definition of cargf$/\1/p' <<<"$trace")" "$static(s_cargf.cpp.o)"
  capture program_symbols "$NM" "$program"
  expect "fully static example: cargf defined once" "$(lines_matching ' T cargf$' "$program_symbols" | wc -l)" "1"
  capture program_headers "$READELF" -lW "$program"
  expect "fully static example: no interpreter" "$(lines_matching 'INTERP' "$program_headers")" ""
  status=0
  "${run[@]}" "$program" >"$program.out" || status=$?
  expect "fully static example exits" "$status" "0"
  # No test program is built there: the example's values against what it shows.
  expect "fully static example prints what the example shows" "$(cat "$program.out")" \
    "$(cat "${example%.c}.expected")"
fi

finish
