# SPDX-License-Identifier: MIT
# The vector table, at the start of the flash (cortex_m.ld): the stack's top, which the
# processor loads into sp at reset, then Reset_Handler; every fault and interrupt of the
# processor's own (the board's are never enabled) goes to fault_handler, which ends the run,
# failed.
        .syntax unified
        .section .vectors, "a", %progbits
        .align  2
        .globl  cortex_m_vector_table
        .type   cortex_m_vector_table, %object
cortex_m_vector_table:
        .word   __stack_top
        .word   Reset_Handler
        .rept   14                      @ NMI to SysTick
        .word   fault_handler
        .endr
        .size   cortex_m_vector_table, .-cortex_m_vector_table
        .section .note.GNU-stack,"",%progbits
