# SPDX-License-Identifier: MIT
# Stand-in mcount for SuperH (sh4): counts its calls and notes the stand-ins' clock. The
# instrumentation jumps to it first thing, before the function saves its arguments, with the
# return address in pr: it leaves every argument register (r4-r7, fr4-fr11) as it was, uses
# r0-r3 and the T bit, which the caller's sequence gives up, and r4 and r5, saved on the stack.
        .text
        .little

# Adds one to the 64-bit counter whose GOT offset is at \got (r1 holds the GOT); leaves the
# new value in r3 (low word) and r4 (high word).
        .macro  increment got
        mov.l   \got, r0
        mov.l   @(r0,r1), r2
        mov.l   @r2, r3
        mov.l   @(4,r2), r4
        mov     #1, r5
        clrt
        addc    r5, r3
        mov     #0, r5
        addc    r5, r4
        mov.l   r3, @r2
        mov.l   r4, @(4,r2)
        .endm

        .align  2
        .globl  mcount
        .type   mcount, @function
mcount:
        mov.l   r4, @-r15
        mov.l   r5, @-r15
        mova    .Lgot, r0
        mov.l   .Lgot, r1
        add     r0, r1                  ! r1 = GOT
        increment .Lcalls
        increment .Lclock
        mov.l   .Ltick, r0
        mov.l   @(r0,r1), r2            ! &stand_in_hook_tick
        mov.l   r3, @r2
        mov.l   r4, @(4,r2)
        mov.l   @r15+, r5
        rts
        mov.l   @r15+, r4               ! in the delay slot of rts
        .align  2
.Lgot:   .long  _GLOBAL_OFFSET_TABLE_
.Lcalls: .long  stand_in_hook_calls@GOT
.Lclock: .long  stand_in_clock@GOT
.Ltick:  .long  stand_in_hook_tick@GOT
        .size   mcount, .-mcount
        .section .note.GNU-stack,"",@progbits
