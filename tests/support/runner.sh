# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the runners of programs linked whole share (run_semihosted.sh, run_wasi.sh,
# run_emscripten.sh), sourced by each: the archive member that a program's one cargf must come
# from, and the run itself under a timeout.

# This library's cargf, as a link map or trace names its file: the static or the profiling
# archive's member s_cargf.cpp.o (.obj where CMake names objects so).
# shellcheck disable=SC2034 # read by the runners that source this
own_cargf_member='/libcargf(_p)?\.a\(s_cargf\.cpp\.o(bj)?\)$'

# run_within SECONDS PROGRAM COMMAND...: runs COMMAND (which runs PROGRAM) and exits with its
# status; one that outlives SECONDS is ended, and fails with exit 124.
run_within() {
  local seconds=$1 program=$2 status=0
  shift 2
  timeout --kill-after=10 "$seconds" "$@" || status=$?
  if ((status == 124 || status == 137)); then
    echo "FAIL: $program did not finish within ${seconds}s under $1: ended"
    exit 124
  fi
  exit "$status"
}
