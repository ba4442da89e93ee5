# SPDX-License-Identifier: MIT
# Stand-in __gnu_mcount_nc (ARM mode, interworks with Thumb callers): counts its calls and
# notes the stand-ins' clock. r0-r3 are saved and restored; it uses ip and lr, and no
# VFP register. The caller pushed its own lr before the call: it is popped on the way out.
        .syntax unified
        .arm
        .text

# Adds one to the counter whose GOT offset is at label \got (ip holds the GOT); leaves the new
# value in r0.
        .macro  increment got
        ldr     r2, \got
        ldr     r2, [ip, r2]
        ldr     r0, [r2]
        add     r0, r0, #1
        str     r0, [r2]
        .endm

        .align  2
        .globl  __gnu_mcount_nc
        .type   __gnu_mcount_nc, %function
__gnu_mcount_nc:
        push    {r0-r3}
        ldr     ip, .Lgot
.Lpic:  add     ip, pc, ip              @ ip = GOT
        increment .Lcalls
        increment .Lclock
        ldr     r2, .Ltick
        ldr     r2, [ip, r2]            @ &stand_in_hook_tick
        str     r0, [r2]
        pop     {r0-r3}
        mov     ip, lr                  @ return address in the instrumented function
        pop     {lr}                    @ its own lr, pushed before the call
        bx      ip
        .align  2
.Lgot:   .word  _GLOBAL_OFFSET_TABLE_-(.Lpic+8)
.Lcalls: .word  stand_in_hook_calls(GOT)
.Lclock: .word  stand_in_clock(GOT)
.Ltick:  .word  stand_in_hook_tick(GOT)
        .size   __gnu_mcount_nc, .-__gnu_mcount_nc
        .section .note.GNU-stack,"",%progbits
