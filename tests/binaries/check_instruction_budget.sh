#!/bin/bash
# SPDX-License-Identifier: MIT
# Holds cargf's code, in each library given, to its target's budget: at most BUDGET
# instructions up to and including the one that leaves it (LAST; a landing pad not counted),
# exactly one jump or call to atan2f (TRANSFER), which is the one that leaves it where the
# target makes a tail call (TAIL_CALL) and is not where it calls and returns, and every other
# one of a kind that the ABI makes necessary (ALLOWED): moves of the parts, the frame's stores
# and loads, reaching atan2f's address, the return. The kinds leave the compiler its choice of
# registers and frame sizes, but admit no instruction that changes a part's value and no memory
# but the frame and the GOT's or TOC's entries. In an object, the code may name only atan2f,
# the helpers and the target's OTHER_CODE_NAMES.
#
# usage: check_instruction_budget.sh LIBRARY...
# environment: FACTS (the target's, as a shell file: fact_BUDGET, fact_LANDING, fact_TRANSFER,
# fact_ALLOWED, fact_LAST, fact_TAIL_CALL, fact_DELAY_SLOT, fact_HELPERS_DEFINED, fact_HELPERS_NEEDED,
# fact_OTHER_CODE_NAMES, fact_RELOCATION, fact_FUNCTION_DESCRIPTORS, fact_SYMBOL_PREFIX),
# OBJDUMP, and where functions are named by descriptors NM and READELF (the target's)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

: "${OBJDUMP:?}"
source "${FACTS:?}"
[[ -n ${fact_BUDGET[*]} ]] || fail "no instruction budget for target $fact_TARGET"
budget=${fact_BUDGET[*]} landing=${fact_LANDING[*]} last=${fact_LAST[*]} delay_slot=${fact_DELAY_SLOT[*]}
transfer=${fact_TRANSFER[*]} tail_call=${fact_TAIL_CALL[*]}
relocation=${fact_RELOCATION[*]}
descriptors=${fact_FUNCTION_DESCRIPTORS[*]}
# The other instructions that the ABI needs: any pattern of ALLOWED.
allowed=$(printf '%s|' "${fact_ALLOWED[@]}")
allowed=${allowed%|}
# What the object's code may name: atan2f, the helpers, and the target's others.
code_names=" ${fact_HELPERS_DEFINED[*]} ${fact_HELPERS_NEEDED[*]} ${fact_OTHER_CODE_NAMES[*]} "

# Where functions are named by descriptors (ELFv1), cargf is one in .opd, whose first
# doubleword is the address of its code, which objdump calls .cargf. The descriptor is read,
# in a shared library from its contents, and in an object from its relocation against .text.
code_address() {  # code_address LIBRARY: entry := the address of cargf's code, in hex without 0x
  local library=$1 symbols descriptor words relocations
  : "${NM:?} ${READELF:?}"
  capture symbols "$NM" --defined-only "$library"
  descriptor=$(awk '$3 == "cargf" && $2 == "D" { print $1; exit }' <<<"$symbols")
  [[ -n $descriptor ]] || fail "$(basename "$library"): cargf is not a descriptor (D) in .opd"
  if [[ $library == *.a ]]; then
    capture relocations "$READELF" -rW "$library"
    entry=$(awk -v at="$descriptor" '/^Relocation section/ { opd = ($3 == "\047.rela.opd\047") }
      opd && $1 == at && $3 == "R_PPC64_ADDR64" && $5 == ".text" { print $7; exit }' <<<"$relocations")
  else
    capture words "$OBJDUMP" -s -j .opd --start-address=0x"$descriptor" \
      --stop-address=$((0x$descriptor + 8)) "$library"
    entry=$(awk 'NF >= 3 && $1 ~ /^[0-9a-f]+$/ && length($2) == 8 && length($3) == 8 { print $2 $3; exit }' <<<"$words")
  fi
  [[ $entry =~ ^[0-9a-f]+$ ]] || fail "$(basename "$library"): cannot read where cargf's descriptor points"
  entry=$(printf '%x' $((16#$entry)))
}
# The prefix of C names in the objects' symbols.
prefix=${fact_SYMBOL_PREFIX[*]}

for library in "$@"; do
  name=$(basename "$library")
  capture disassembly "$OBJDUMP" -dr --no-show-raw-insn "$library"
  if [[ $descriptors == yes ]]; then
    code_address "$library"
    header=$(grep -E "^0*$entry <[^>]+>:\$" <<<"$disassembly" || true)
    expect "$name: cargf's descriptor points at the code .cargf" "${header#* }" "<.cargf>:"
    listing=$(sed -n "/^0*$entry <[^>]*>:\$/,/^\$/p" <<<"$disassembly" | sed 1d)
  else
    # cargf's lines, from its header to the blank line that ends them (LLVM's objdump leaves
    # one between the header and the code, too).
    listing=$(awk -v header="<${prefix}cargf>:" '$NF == header && !found { found = 1; next }
      found && NF { started = 1; print; next } started { exit }' <<<"$disassembly")
  fi
  [[ -n $listing ]] || fail "$name: no cargf in the disassembly"
  echo "$name:"
  echo "$listing"

  count=0 pads=0 transfers=0 ended=no problems=0 symbols="" leaving=""
  while IFS= read -r line; do
    # A relocation of an object, on a line of its own: note the symbol it names, if any.
    if [[ $line =~ ^[[:space:]]*[0-9a-f]+:[[:space:]]+${relocation}[[:space:]]+([^+[:space:]-]+) ]]; then
      symbol=${BASH_REMATCH[-1]}  # the last group: the relocation's pattern may hold its own
      [[ $symbol == '*ABS*' ]] || symbols+="$symbol"$'\n'
      continue
    fi
    [[ $line =~ ^[[:space:]]*[0-9a-f]+:[[:space:]]+(.*)$ ]] || continue
    # "mnemonic operands", without the comment that objdump adds, spaces made single.
    instruction=$(sed -E 's/[[:space:]][#@][[:space:]].*//; s/[[:space:]]+/ /g; s/ $//' <<<"${BASH_REMATCH[1]}")
    # Every jump or call to atan2f counts, one past the end too (the end may be an earlier one's).
    [[ $instruction =~ $transfer ]] && transfers=$((transfers + 1))
    # Past the end, only the relocations of its literal pool, if it has one (sh4), count.
    [[ $ended == yes ]] && continue
    if [[ -n $landing && $instruction =~ $landing ]]; then
      pads=$((pads + 1))
      continue
    fi
    if [[ $ended == delay ]]; then  # the delay slot of the return runs with it
      ended=yes
    fi
    count=$((count + 1))
    if ! [[ $instruction =~ $transfer || $instruction =~ $allowed ]]; then
      echo "FAIL: $name: not an instruction that the ABI needs here: $instruction"
      problems=1
    fi
    if [[ $instruction =~ $last && $ended == no ]]; then
      leaving=$instruction
      [[ $delay_slot == yes ]] && ended=delay || ended=yes
    fi
  done <<<"$listing"

  [[ $ended == yes ]] || { echo "FAIL: $name: cargf does not end with its jump or return"; problems=1; }
  ((transfers == 1)) || { echo "FAIL: $name: $transfers jumps or calls to atan2f, want 1"; problems=1; }
  if [[ $tail_call == yes && -n $leaving && ! $leaving =~ $transfer ]]; then
    echo "FAIL: $name: cargf leaves by $leaving, not by its tail call to atan2f (TAIL_CALL yes)"
    problems=1
  elif [[ $tail_call == no && $leaving =~ $transfer ]]; then
    echo "FAIL: $name: cargf leaves by its jump to atan2f, where it calls it and returns (TAIL_CALL no)"
    problems=1
  fi
  ((count <= budget)) || { echo "FAIL: $name: $count instructions, over the budget of $budget"; problems=1; }
  # An archive's object has relocations, which the code names; a linked library has none.
  if [[ $library == *.a ]]; then
    # Code that reaches atan2f through the object's TOC names the TOC; the entries it
    # holds name the rest.
    if [[ $descriptors == yes && $symbols == *.toc* ]]; then
      capture relocations "$READELF" -rW "$library"
      symbols+=$(awk '/^Relocation section/ { toc = ($3 == "\047.rela.toc\047") } toc && $3 ~ /^R_/ { print $5 }' \
        <<<"$relocations")$'\n'
    fi
    named=$(sort -u <<<"$symbols" | sed '/^$/d')
    [[ -n $named ]] || { echo "FAIL: $name: an archive whose code shows no relocations"; problems=1; }
    [[ $named == *atan2f* ]] || { echo "FAIL: $name: the code does not name atan2f"; problems=1; }
    for symbol in $named; do
      [[ $symbol == "${prefix}atan2f" || $code_names == *" $symbol "* ]] ||
        { echo "FAIL: $name: the code names $symbol"; problems=1; }
    done
  fi
  # Where the objects carry control-flow protection, cargf opens with its one landing pad.
  if [[ -n $landing ]]; then
    ((pads == 1)) || { echo "FAIL: $name: $pads landing pads, want 1"; problems=1; }
  fi
  echo "$name: $count instructions, budget $budget, landing pads: $pads"
  expect "$name: cargf within its budget, with only instructions that its ABI needs" "$problems" "0"
done

finish
