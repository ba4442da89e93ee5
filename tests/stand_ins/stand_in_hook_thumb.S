# SPDX-License-Identifier: MIT
# Stand-in __gnu_mcount_nc for Cortex-M (Thumb, as every M-profile core runs; v6-M's
# instructions alone, which cannot pop into lr): counts its calls and notes the stand-ins'
# clock. r0-r3 are saved and restored; no floating-point register is touched. The caller pushed
# its own lr before the call: that slot takes the return address, lr the value it held, and
# one pop returns and gives the slot back.
        .syntax unified
        .thumb
        .text

# Adds one to the word at \address; leaves the new value in r0.
        .macro  increment address
        ldr     r2, =\address
        ldr     r0, [r2]
        adds    r0, r0, #1
        str     r0, [r2]
        .endm

        .align  2
        .globl  __gnu_mcount_nc
        .type   __gnu_mcount_nc, %function
        .thumb_func
__gnu_mcount_nc:
        push    {r0-r3}
        increment stand_in_hook_calls
        increment stand_in_clock
        ldr     r2, =stand_in_hook_tick
        str     r0, [r2]
        mov     r3, lr                  @ the return address in the instrumented function
        ldr     r2, [sp, #16]           @ its own lr, pushed before the call
        mov     lr, r2
        str     r3, [sp, #16]
        pop     {r0-r3}
        pop     {pc}
        .ltorg
        .size   __gnu_mcount_nc, .-__gnu_mcount_nc
        .section .note.GNU-stack,"",%progbits
