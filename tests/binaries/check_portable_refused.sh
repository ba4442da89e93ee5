#!/bin/bash
# SPDX-License-Identifier: MIT
# Where the portable form breaks the contract (the target's NO_PORTABLE), configure
# refuses CARGF_PORTABLE=ON, and says why, rather than build a library that quiets NaNs.
#
# usage: check_portable_refused.sh SOURCE_DIR TOOLCHAIN_FILE SCRATCH_DIR
# environment: FACTS (the target's, as a shell file)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

source_dir=$1 toolchain_file=$2 scratch=$3
source "${FACTS:?}"
rm -rf "$scratch"
status=0
output=$(cmake -S "$source_dir" -B "$scratch" -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
  -DCARGF_TARGET="$fact_TARGET" -DCARGF_PORTABLE=ON -DBUILD_TESTING=OFF -DCARGF_INSTALL=OFF 2>&1) || status=$?
expect "configure with CARGF_PORTABLE=ON on $fact_TARGET fails" "$([[ $status != 0 ]] && echo yes)" "yes"
# CMake wraps its messages: matched with the white space folded.
expect "and says why" "$([[ $(tr -s '[:space:]' ' ' <<<"$output") == *"breaks its contract on $fact_TARGET"* ]] && echo yes)" "yes"
finish
