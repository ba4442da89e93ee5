#!/bin/bash
# SPDX-License-Identifier: MIT
# The shared library's interface against the baseline kept in abi/: abidiff fails on any
# change (a symbol or version added, removed or changed, another SONAME or NEEDED entry).
# After a deliberate change of the interface, write a new baseline with
#   abidw --no-corpus-path --no-show-locs --out-file abi/libcargf.so.1.abi LIBCARGF_SO
#
# usage: check_abi.sh BASELINE LIBCARGF_SO
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

baseline=$1 shared=$2
require_tool abidiff abigail-tools
status=0
abidiff "$baseline" "$shared" || status=$?
expect "abidiff's verdict on $(basename "$shared") against $(basename "$baseline")" "$status" "0"
finish
