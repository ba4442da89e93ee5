# SPDX-License-Identifier: MIT
# Reset_Handler: the processor's first code, with sp at the stack's top (vector_table.S).
# Enables the floating-point unit where the program uses one (it faults on its first
# floating-point instruction until CPACR grants CP10 and CP11), copies the initialised data
# from the flash into the RAM and zeroes the rest (cortex_m.ld's symbols), then goes on in
# start_program, which never returns. No floating-point instruction runs before the unit is
# enabled: all this is written here, where the compiler cannot add one.
        .syntax unified
        .thumb
        .text
        .align  2
        .globl  Reset_Handler
        .type   Reset_Handler, %function
        .thumb_func
Reset_Handler:
#if defined(__ARM_FP)
        ldr     r0, =0xe000ed88         @ CPACR
        ldr     r1, [r0]
        movs    r2, #0xf
        lsls    r2, r2, #20             @ CP10 and CP11, full access
        orrs    r1, r1, r2
        str     r1, [r0]
        dsb
        isb
#endif
        ldr     r0, =__data_start
        ldr     r1, =__data_end
        ldr     r2, =__data_load
1:      cmp     r0, r1
        bhs     2f
        ldr     r3, [r2]
        str     r3, [r0]
        adds    r0, r0, #4
        adds    r2, r2, #4
        b       1b
2:      ldr     r0, =__bss_start
        ldr     r1, =__bss_end
        movs    r3, #0
3:      cmp     r0, r1
        bhs     4f
        str     r3, [r0]
        adds    r0, r0, #4
        b       3b
4:      bl      start_program
        .ltorg
        .size   Reset_Handler, .-Reset_Handler
        .section .note.GNU-stack,"",%progbits
