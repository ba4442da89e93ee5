#!/bin/bash
# SPDX-License-Identifier: MIT
# Holds cargf's code, in each library given, to its architecture's budget: at most BUDGET
# instructions up to and including the one that leaves it (a landing pad not counted), each
# of a kind that the ABI makes necessary: moves of the parts between registers where they
# arrive in registers, the loads and stores the ABI needs where they do not, reaching
# atan2f's address, and the jump to it (or, where the ABI allows no tail jump, the call and
# the return). In an object, the code may name only atan2f and the linker's own symbols.
#
# usage: check_instruction_budget.sh ARCH LIBRARY...
# environment: OBJDUMP (the target's)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

arch=$1
shift
: "${OBJDUMP:?}"

# Per architecture: the budget; the landing pads (not counted); the instructions allowed,
# as extended regular expressions on "mnemonic operands"; the last one; and the symbols
# other than atan2f that an object's relocations may name.
landing='^$' delay_slot=no helpers=''
case $arch in
amd64) # the parts packed in xmm0; atan2f's address in the GOT
  budget=5 landing='^endbr64$' last='^jmp '
  allowed='^[a-z0-9]+ (\$0x[0-9a-f]+,)?%xmm[0-9]+,%xmm[0-9]+$|^jmp \*0x[0-9a-f]+\(%rip\)$'
  helpers='_GLOBAL_OFFSET_TABLE_' ;;
arm64) # the parts in s0 and s1; atan2f's address loaded from the GOT
  budget=6 landing='^bti c$' last='^br '
  allowed='^fmov s[0-9]+, s[0-9]+$|^adrp x16, |^ldr x16, \[x16(, #[0-9]+)?\]$|^br x16$' ;;
armhf) # the parts in s0 and s1
  budget=4 last='^b(\.w)? '
  allowed='^vmov(\.f32)? s[0-9]+, s[0-9]+$|^b(\.w)? ' ;;
armel) # the parts in r0 and r1
  budget=4 last='^b '
  allowed='^mov r[0-9], r[0-9]$|^b ' ;;
i386) # the parts on the stack, swapped in place; the GOT found through the pc thunk
  budget=7 last='^jmp '
  allowed='^call [0-9a-f]+ <(cargf\+0x1|__x86\.get_pc_thunk\.[a-z]+)>$|^add \$0x[0-9a-f]+,%e[a-d]x$|^mov 0x[48]\(%esp\),%e[a-d]x$|^mov %e[a-d]x,0x[48]\(%esp\)$|^jmp \*0x[0-9a-f]+\(%e[a-d]x\)$'
  helpers='__x86.get_pc_thunk.ax _GLOBAL_OFFSET_TABLE_' ;;
ppc64el) # the parts in f1 and f2; no tail jump into another module, whose return would
  # leave the caller with the wrong TOC: so the TOC, a frame, the call and the return
  budget=18 last='^blr$'
  allowed='^addis r2,r12,|^addi r2,r2,|^mflr r0$|^std r0,16\(r1\)$|^stdu r1,-32\(r1\)$|^std r2,24\(r1\)$|^fmr f[0-9]+,f[0-9]+$|^addis r12,r2,|^ld r12,-?[0-9]+\(r12\)$|^mtctr r12$|^bctrl$|^ld r2,24\(r1\)$|^addi r1,r1,32$|^ld r0,16\(r1\)$|^mtlr r0$|^blr$'
  helpers='.TOC.' ;;
s390x) # z passed by reference: the parts loaded from it
  budget=3 last='^jg '
  allowed='^le %f[02],[04]\(%r2\)$|^jg ' ;;
mips64el) # the parts in $f12 and $f13; GCC makes no tail jump from n64 PIC code, which must
  # hand the callee its own $gp: so a frame for $gp and $ra, the call and the return
  budget=15 last='^jr ra$' delay_slot=yes
  allowed='^daddiu sp,sp,-?16$|^sd (gp|ra),[08]\(sp\)$|^ld (gp|ra),[08]\(sp\)$|^lui gp,|^daddu gp,gp,t9$|^daddiu gp,gp,|^ld t9,-?[0-9]+\(gp\)$|^mfc1 v0,\$f1[23]$|^mtc1 v0,\$f1[23]$|^mov\.s \$f1[23],\$f1[23]$|^jalr t9$|^jr ra$'
  helpers='cargf' ;;
riscv64) # the parts in fa0 and fa1
  budget=5 last='^(jr t1|j )'
  allowed='^fmv\.(s|x\.w|w\.x) [a-z0-9]+,[a-z0-9]+$|^auipc t1,|^jr t1$|^j ' ;;
*) fail "no instruction budget for architecture $arch" ;;
esac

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
  if [[ -n $symbols ]]; then  # an object: what its code names
    named=$(sort -u <<<"$symbols" | sed '/^$/d')
    [[ $named == *atan2f* ]] || { echo "FAIL: $name: the code does not name atan2f"; problems=1; }
    for symbol in $named; do
      [[ $symbol == atan2f || " $helpers " == *" $symbol "* ]] ||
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
