# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by every shell check here, as check.hpp is included by every test program:
#   expect DESCRIPTION GOT WANT   one check: counted, and on a mismatch reported with both
#   fail MESSAGE                  the check cannot go on: report and stop, failed
#   skip MESSAGE                  the check does not apply here: report and stop, skipped (77)
#   require_tool COMMAND PACKAGE  stops unless COMMAND is installed: skipped, naming the Debian
#                                 PACKAGE that has it, or failed under CI=true
#   capture VAR COMMAND...        VAR := what COMMAND prints; stops, failed, if the command
#                                 fails or prints nothing, so that no check reads silence
#   finish                        print the tally and exit with it
#   arguments NAME... -- ARG...   the script's named arguments, --NAME=VALUE each
#   pkg_config_words ARRAY ARG... ARRAY := pkg-config's words, as the shell reads them
#   cargf_linked_in PROGRAM       which cargf PROGRAM's files say it calls (ELF)
#   require_own_cargf PROGRAM LIB|static [RUNNER...], require_own_cargf_pe PROGRAM dll|static
#                                 stops, failed, unless PROGRAM calls this cargf (ELF, PE)
#   pe_imports VAR PE             what a PE file imports, as DLL:FUNCTION lines
#   c_runtimes_loaded VAR FOLDER PROGRAM...  runs a Windows program in FOLDER; the C runtimes
#                                 that its process loaded
# Output is matched in variables, never by `COMMAND | grep -q`: under pipefail that fails
# at random when grep quits early and COMMAND is killed by SIGPIPE.
set -euo pipefail
# The tools' output is read in the C locale, with no LANGUAGE, whatever the caller's: GNU
# gettext follows LANGUAGE (reprotest sets et_EE.UTF-8:fr) before any locale but C, and
# binutils' messages are then translated even under LC_ALL=C.UTF-8.
export LC_ALL=C
unset LANGUAGE

checks_passed=0
checks_failed=0

# arguments NAME... -- ARG...: the script's named arguments. Each ARG is --NAME=VALUE, with
# NAME's underscores written as dashes, and sets the variable NAME; every NAME must be given
# once, but one written NAME? may be left out, and is then empty. Anything else fails.
arguments() {
  local names=() name option
  local -A given=()
  while (($#)) && [[ $1 != -- ]]; do
    names+=("$1")
    shift
  done
  (($#)) && shift
  for name in "${names[@]}"; do printf -v "${name%\?}" '%s' ""; done
  for option in "$@"; do
    [[ $option =~ ^--([a-z0-9-]+)=(.*)$ ]] || fail "argument '$option' is not --NAME=VALUE"
    name=${BASH_REMATCH[1]//-/_}
    [[ " ${names[*]} " == *" $name "* || " ${names[*]} " == *" $name? "* ]] ||
      fail "unknown argument --${BASH_REMATCH[1]}"
    [[ -z ${given[$name]:-} ]] || fail "argument --${BASH_REMATCH[1]} given twice"
    printf -v "$name" '%s' "${BASH_REMATCH[2]}"
    given[$name]=1
  done
  for name in "${names[@]}"; do
    [[ $name == *\? || -n ${given[$name]:-} ]] || fail "missing argument --${name//_/-}=VALUE"
  done
}

expect() {
  if [[ "$2" == "$3" ]]; then
    checks_passed=$((checks_passed + 1))
  else
    checks_failed=$((checks_failed + 1))
    printf 'FAIL: %s\n  got:  %s\n  want: %s\n' "$1" "$2" "$3"
  fi
}

fail() {
  echo "FAIL: $*"
  checks_failed=$((checks_failed + 1))
  finish
}

skip() {
  echo "skipped: $*"
  exit 77
}

require_tool() {
  command -v "$1" >/dev/null && return 0
  [[ ${CI:-} == true ]] && fail "$1 not installed (Debian: $2)"
  skip "$1 not installed (Debian: $2)"
}

capture() {
  local -n captured=$1
  shift
  local status=0
  captured=$("$@") || status=$?
  ((status == 0)) || fail "$* exited with status $status"
  [[ -n $captured ]] || fail "$* printed nothing"
}

finish() {
  echo "$checks_passed passed, $checks_failed failed"
  ((checks_failed == 0)) || exit 1
  exit 0
}

# lines_matching [-v] RE TEXT: the lines of TEXT (a variable's value) that match (with -v,
# that do not match) the extended regular expression RE.
lines_matching() {
  local invert=()
  [[ $1 == -v ]] && invert=(-v) && shift
  grep "${invert[@]}" -E -- "$1" <<<"$2" || true
}

# Words of a list of lines joined by single spaces, for expect.
words() { tr '\n' ' ' <<<"$1" | sed 's/ *$//; s/^ *//'; }

# pkg_config_words ARRAY ARG...: ARRAY := the words that `pkg-config ARG...` prints, as the
# shell reads them: pkg-config quotes a space in a path with a backslash, for the shell.
pkg_config_words() {
  local printed
  capture printed pkg-config "${@:2}"
  eval "$1=($printed)"  # pkg-config's own output, quoted for exactly this
}

# examples_copy SOURCE_DIR DIR: SOURCE_DIR's examples as DIR, anew and writable, for a test to
# build in (a read-only source tree's modes come with a copy).
examples_copy() {
  rm -rf "$2"
  cp -r "$1/examples" "$2"
  chmod -R u+w "$2"
}

# cargf_bound_in PROGRAM [ARG...]: the object that the dynamic loader binds PROGRAM's cargf
# (or __wrap_cargf, which a program linked with -Wl,--wrap=cargf calls in its place) to, read from the loader's trace without running PROGRAM's own code (the loader lists the
# objects, binds every symbol, as `ldd -r` has it do, and exits before main); empty where nothing binds it, as in a
# program that holds cargf itself. Run it with the environment PROGRAM needs to load.
cargf_bound_in() {
  local trace status=0 variable traced=(LD_TRACE_LOADED_OBJECTS=1 LD_WARN=yes LD_BIND_NOW=1 LD_DEBUG=bindings)
  local command=(env "${traced[@]}" "$@")
  # qemu-user is a program of the host's, which the host's loader would trace in the
  # program's place: there the variables reach the target's loader alone, as qemu's -E options.
  if (($# > 1)) && [[ $(basename "$1") == qemu-* ]]; then
    command=("$1")
    for variable in "${traced[@]}"; do command+=(-E "$variable"); done
    command+=("${@:2}")
  fi
  trace=$("${command[@]}" 2>&1 >/dev/null) || status=$?
  ((status == 0)) || fail "the dynamic loader cannot load $* (status $status): $trace"
  sed -n "s/^.* to \(.*\) \[[0-9]*\]: normal symbol \`\(__wrap_\)\{0,1\}cargf'.*$/\1/p" <<<"$trace"
}

# cargf_linked_in PROGRAM: the cargf that PROGRAM's own files say it calls, read without
# running or loading anything: "shared library" where its dynamic symbols take cargf under this
# library's symbol version (or __wrap_cargf, for a program linked with -Wl,--wrap=cargf),
# "own" where it holds cargf and takes none from a shared library, and otherwise the
# reference as nm prints it (cargf@GLIBC_2.2.5: the C library's).
cargf_linked_in() {
  local dynamic symbols reference
  capture symbols "${NM:-nm}" "$1"
  dynamic=$("${NM:-nm}" -D --with-symbol-versions "$1" 2>/dev/null) || dynamic=""
  reference=$(sed -n 's/^ *U \(\(__wrap_\)\{0,1\}cargf\(@.*\)\{0,1\}\)$/\1/p' <<<"$dynamic")
  if [[ $reference == cargf@CARGF_1.0 || $reference == __wrap_cargf@CARGF_1.2 ]]; then
    echo shared library
  elif [[ -z $reference && $(lines_matching ' T cargf$' "$symbols" | wc -l) == 1 ]]; then
    echo own
  else
    echo "${reference:-none}"
  fi
}

# require_own_cargf PROGRAM LIBRARY|static [RUNNER...]: stops, failed, unless PROGRAM's cargf is
# the one in LIBRARY (the file the loader binds it to, by whichever path: on a merged /usr the
# loader's cache names /lib/TRIPLET for /usr/lib/TRIPLET) or, for static, one that PROGRAM
# holds itself and binds nowhere else; so that no program here runs before it is shown to
# call this cargf. RUNNER runs a target's program here (its emulator), where the machine cannot.
require_own_cargf() {
  local program=$1 where=$2 bound symbols
  bound=$(cargf_bound_in "${@:3}" "$program")
  if [[ $where == static ]]; then
    capture symbols "${NM:-nm}" "$program"
    # Where functions are named by descriptors (ELFv1), cargf's symbol is its descriptor, in .opd.
    local kind=T
    [[ ${fact_FUNCTION_DESCRIPTORS[*]:-no} == yes ]] && kind=D
    [[ -z $bound && $(lines_matching " $kind cargf\$" "$symbols" | wc -l) == 1 ]] ||
      fail "$program does not hold its own cargf (bound to '${bound}'); not run"
  else
    [[ -n $bound && $bound -ef $where ]] || fail "$program binds cargf to '${bound}', not $where; not run"
  fi
  checks_passed=$((checks_passed + 1))
}

# require_own_cargf_pe PROGRAM dll|static: stops, failed, unless PROGRAM's cargf is the DLL's
# or, for static, the archive's; so that no program runs before it is shown to call this cargf.
# Windows (PE), where the C library (MinGW-w64's libmingwex) has a cargf of its own, linked
# statically: the proof is the one that the test programs make of themselves
# (support/own_cargf_windows.cpp), as the target's program OWN_CARGF_PE, run as RUN has it.
require_own_cargf_pe() {
  local runner verdict status=0
  read -r -a runner <<<"${RUN:-}"
  verdict=$("${runner[@]}" "${OWN_CARGF_PE:?}" "$1" "$2") || status=$?
  ((status == 0)) || fail "$(basename "$1"): $(tr -d '\r' <<<"$verdict") (status $status); not run"
  checks_passed=$((checks_passed + 1))
}

# pe_imports VAR PE: VAR := what the PE file PE imports, as DLL:FUNCTION, one a line, sorted,
# read with the target's OBJDUMP: in each entry of the import table, after its "DLL Name:" line
# and the rows' heading, a row for each function, whose name is its last word (binutils from
# 2.44 print other columns before it).
pe_imports() {
  local headers
  capture headers "${OBJDUMP:?}" -p "$2"
  printf -v "$1" '%s' "$(awk '/^[ \t]*DLL Name: / { dll = $3; heading = 1; next }
    dll != "" && heading { heading = 0; next }
    dll != "" && NF == 0 { dll = ""; next }
    dll != "" { print dll ":" $NF }' <<<"$headers" | sort)"
}

# c_runtimes_loaded VAR FOLDER PROGRAM [ARGUMENT...]: runs PROGRAM under wine in FOLDER, as RUN
# has it, with its output on standard output; stops, failed, unless it exits 0; and VAR := the
# C runtimes that its own process loaded, by wine's loaddll trace (WINEDEBUG=+pid,+loaddll):
# msvcrt where it loaded msvcrt.dll (or another msvcr*.dll), ucrt where it loaded ucrtbase.dll
# or an API set of the UCRT (api-ms-win-crt-*), as words, sorted. The process is the one whose trace loads PROGRAM's file (native, not one
# of wine's own); wine's own processes, which a first start may run beside it, are not read.
c_runtimes_loaded() {
  local var=$1 folder=$2 program=$3 runner=() traced=() word trace status=0 pid
  shift 3
  read -r -a runner <<<"${RUN:-}"
  for word in "${runner[@]}"; do
    [[ $word == WINEDEBUG=* ]] && word=WINEDEBUG=+pid,+loaddll
    traced+=("$word")
  done
  trace=$(mktemp)
  (cd "$folder" && "${traced[@]}" "$program" "$@") 2>"$trace" || status=$?
  ((status == 0)) || fail "$(basename "$program") exits with status $status under wine's loaddll trace: $(tail -n 5 "$trace")"
  # The lines: PID:TID:trace:loaddll:FUNCTION Loaded L"PATH" at ADDRESS: native|builtin,
  # PATH in Windows's form with each backslash doubled.
  pid=$(awk -v name="$(basename "$program")" -F: '/:trace:loaddll:/ && /: native$/ {
      path = $0; sub(/^.*Loaded L"/, "", path); sub(/" at .*$/, "", path)
      n = split(path, parts, /\\\\/)
      if (tolower(parts[n]) == tolower(name)) { print $1; exit } }' "$trace")
  [[ -n $pid ]] || fail "wine's loaddll trace shows no process loading $(basename "$program"): $(tail -n 5 "$trace")"
  printf -v "$var" '%s' "$(awk -v pid="$pid" -F: '$1 == pid && /:trace:loaddll:/ && / Loaded L"/ {
      path = tolower($0); sub(/^.*loaded l"/, "", path); sub(/" at .*$/, "", path)
      n = split(path, parts, /\\\\/)
      if (parts[n] ~ /^(msvcrt|msvcr[0-9]+d?)\.dll$/) print "msvcrt"
      else if (parts[n] ~ /^(ucrtbase|api-ms-win-crt-[a-z0-9-]+)\.dll$/) print "ucrt" }' "$trace" | sort -u | paste -sd' ')"
  rm -f "$trace"
  checks_passed=$((checks_passed + 1))
}
