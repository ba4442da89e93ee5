# SPDX-License-Identifier: MIT
# Sourced by every shell check here, as check.h is included by every C test:
#   expect DESCRIPTION GOT WANT   one check: counted, and on a mismatch reported with both
#   fail MESSAGE                  the check cannot go on: report and stop, failed
#   skip MESSAGE                  the check does not apply here: report and stop, skipped (77)
#   capture VAR COMMAND...        VAR := what COMMAND prints; stops, failed, if the command
#                                 fails or prints nothing, so that no check reads silence
#   finish                        print the tally and exit with it
# Output is matched in variables, never by `COMMAND | grep -q`: under pipefail that fails
# at random when grep quits early and COMMAND is killed by SIGPIPE.
set -euo pipefail

checks_passed=0
checks_failed=0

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
