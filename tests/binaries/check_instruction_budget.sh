#!/bin/bash
# SPDX-License-Identifier: MIT
# Holds cargf's x86-64 code to its budget in each library given: register operations only,
# then a jump to atan2f through the GOT, at most 5 instructions up to and including the
# jump (an endbr64 landing pad not counted); and no PLT stub in a shared library.
#
# usage: check_instruction_budget.sh LIBRARY...
set -euo pipefail

budget=5
failures=0
passes=0

fail() { failures=$((failures + 1)); echo "FAIL: $*"; }

for library in "$@"; do
  name=$(basename "$library")
  # cargf's disassembly, with the relocations of an unlinked object on their own lines.
  listing=$(objdump -dr --no-show-raw-insn "$library" | sed -n '/<cargf>:/,/^$/p' | sed 1d)
  [[ -n $listing ]] || { fail "$name: no cargf"; continue; }
  echo "$name:"
  echo "$listing"

  count=0 jumped=no problems=0
  while IFS= read -r line; do
    if [[ $line =~ ^[[:space:]]*[0-9a-f]+:[[:space:]]+R_X86_64 ]]; then
      [[ $jumped == yes && $line =~ GOTPCRELX[[:space:]]+atan2f ]] && target=atan2f
      continue
    fi
    [[ $jumped == yes ]] && break
    instruction=$(sed -E 's/^[[:space:]]*[0-9a-f]+:[[:space:]]+//; s/[[:space:]]+#.*//' <<<"$line")
    mnemonic=${instruction%% *}
    [[ $mnemonic == endbr64 ]] && continue
    count=$((count + 1))
    if [[ $mnemonic == jmp ]]; then
      jumped=yes target=
      [[ $instruction =~ ^jmp[[:space:]]+\*0x[0-9a-f]+\(%rip\)$ ]] ||
        { fail "$name: the jump is not through the GOT: $instruction"; problems=1; }
      [[ $line =~ \<atan2f@ ]] && target=atan2f
    elif [[ $instruction == *"("* || $mnemonic =~ ^(push|pop|call|ret|j|lea|movs[bwdq]?$|stos|lods) ]]; then
      fail "$name: not a register operation: $instruction"
      problems=1
    fi
  done <<<"$listing"

  [[ $jumped == yes ]] || { fail "$name: no jump to atan2f"; problems=1; }
  [[ $jumped == yes && ${target:-} != atan2f ]] && { fail "$name: the jump does not reach atan2f"; problems=1; }
  ((count <= budget)) || { fail "$name: $count instructions, over the budget of $budget"; problems=1; }
  if [[ $library == *.so* ]] && readelf -SW "$library" | grep -q '\.plt'; then
    fail "$name: has a PLT"
    problems=1
  fi
  ((problems)) || { passes=$((passes + 1)); echo "$name: $count instructions, registers only, jump through the GOT"; }
done

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
