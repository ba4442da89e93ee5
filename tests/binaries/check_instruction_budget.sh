#!/bin/bash
# SPDX-License-Identifier: MIT
# Holds cargf's code, in each library given, to its architecture's budget: at most BUDGET
# instructions up to and including the one that leaves it (a landing pad not counted), each
# of a kind that the ABI makes necessary: moves of the parts between registers where they
# arrive in registers, the loads and stores the ABI needs where they do not, reaching
# atan2f's address, and the jump to it (or, where the ABI allows no tail jump, the call and
# the return). In an object, the code may name only atan2f and the linker's own symbols.
#
# usage: check_instruction_budget.sh LIBRARY...
# environment: FACTS (the target's, as a shell file: budget, landing, allowed, last,
# delay_slot, code_names), OBJDUMP (the target's)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

: "${OBJDUMP:?}"
source "${FACTS:?}"
[[ -n ${budget[*]} ]] || fail "no instruction budget for target $target"
landing=${landing[*]} allowed=${allowed[*]} last=${last[*]} delay_slot=${delay_slot[*]}

for library in "$@"; do
  name=$(basename "$library")
  capture disassembly "$OBJDUMP" -dr --no-show-raw-insn "$library"
  listing=$(sed -n '/<cargf>:$/,/^$/p' <<<"$disassembly" | sed 1d)
  [[ -n $listing ]] || fail "$name: no cargf in the disassembly"
  echo "$name:"
  echo "$listing"

  count=0 pads=0 ended=no problems=0 symbols=""
  while IFS= read -r line; do
    # A relocation of an object, on a line of its own: note the symbol it names, if any.
    if [[ $line =~ ^[[:space:]]*[0-9a-f]+:[[:space:]]+R_[A-Z0-9_]+[[:space:]]+([^+[:space:]-]+) ]]; then
      [[ ${BASH_REMATCH[1]} == '*ABS*' ]] || symbols+="${BASH_REMATCH[1]}"$'\n'
      continue
    fi
    [[ $line =~ ^[[:space:]]*[0-9a-f]+:[[:space:]]+(.*)$ ]] || continue
    [[ $ended == yes ]] && break
    # "mnemonic operands", without the comment that objdump adds, spaces made single.
    instruction=$(sed -E 's/[[:space:]][#@][[:space:]].*//; s/[[:space:]]+/ /g; s/ $//' <<<"${BASH_REMATCH[1]}")
    if [[ $instruction =~ $landing ]]; then
      pads=$((pads + 1))
      continue
    fi
    if [[ $ended == delay ]]; then  # the delay slot of the return runs with it
      ended=yes
    fi
    count=$((count + 1))
    if ! [[ $instruction =~ $allowed ]]; then
      echo "FAIL: $name: not an instruction that the ABI needs here: $instruction"
      problems=1
    fi
    if [[ $instruction =~ $last && $ended == no ]]; then
      [[ $delay_slot == yes ]] && ended=delay || ended=yes
    fi
  done <<<"$listing"

  [[ $ended == yes ]] || { echo "FAIL: $name: cargf does not end with its jump or return"; problems=1; }
  ((count <= budget)) || { echo "FAIL: $name: $count instructions, over the budget of $budget"; problems=1; }
  # An archive's object has relocations, which the code names; a linked library has none.
  if [[ $library == *.a ]]; then
    named=$(sort -u <<<"$symbols" | sed '/^$/d')
    [[ -n $named ]] || { echo "FAIL: $name: an archive whose code shows no relocations"; problems=1; }
    [[ $named == *atan2f* ]] || { echo "FAIL: $name: the code does not name atan2f"; problems=1; }
    for symbol in $named; do
      [[ $symbol == atan2f || " ${code_names[*]} " == *" $symbol "* ]] ||
        { echo "FAIL: $name: the code names $symbol"; problems=1; }
    done
  fi
  # Where the objects carry control-flow protection, cargf opens with its one landing pad.
  if [[ $landing != '^$' ]]; then
    ((pads == 1)) || { echo "FAIL: $name: $pads landing pads, want 1"; problems=1; }
  fi
  echo "$name: $count instructions, budget $budget, landing pads: $pads"
  expect "$name: cargf within its budget, with only instructions that its ABI needs" "$problems" "0"
done

finish
