# SPDX-License-Identifier: MIT
# Stand-in mcount for SuperH (sh4): counts its calls and notes the stand-ins' clock. The
# instrumentation jumps to it first thing, before the function saves its arguments, with the
# return address in pr: it leaves every argument register (r4-r7, fr4-fr11) as it was, and
# uses only r0-r3, which the caller's sequence gives up.
        .text
        .little

# Adds one to the counter whose GOT offset is at \got (r1 holds the GOT); leaves the new value
# in r3.
        .macro  increment got
        mov.l   \got, r0
        mov.l   @(r0,r1), r2
        mov.l   @r2, r3
        add     #1, r3
        mov.l   r3, @r2
        .endm

        .align  2
        .globl  mcount
        .type   mcount, @function
mcount:
        mova    .Lgot, r0
        mov.l   .Lgot, r1
        add     r0, r1                  ! r1 = GOT
        increment .Lcalls
        increment .Lclock
        mov.l   .Ltick, r0
        mov.l   @(r0,r1), r2            ! &stand_in_hook_tick
        rts
        mov.l   r3, @r2                 ! in the delay slot of rts
        .align  2
.Lgot:   .long  _GLOBAL_OFFSET_TABLE_
.Lcalls: .long  stand_in_hook_calls@GOT
.Lclock: .long  stand_in_clock@GOT
.Ltick:  .long  stand_in_hook_tick@GOT
        .size   mcount, .-mcount
        .section .note.GNU-stack,"",@progbits
