# SPDX-License-Identifier: MIT
# fault_handler: every fault and interrupt of the processor's own (vector_table.S). Says so on
# the semihosted console and ends the run as failed (semihosting's exit with a run-time error,
# which QEMU makes its own exit status 1), rather than leave the board spinning until the
# runner's timeout.
        .syntax unified
        .thumb
        .text
        .align  2
        .globl  fault_handler
        .type   fault_handler, %function
        .thumb_func
fault_handler:
        movs    r0, #0x04               @ SYS_WRITE0
        ldr     r1, =fault_message
        bkpt    0xab
        movs    r0, #0x18               @ SYS_EXIT
        ldr     r1, =0x20023            @ ADP_Stopped_RunTimeErrorUnknown
        bkpt    0xab
        b       fault_handler
        .ltorg
        .size   fault_handler, .-fault_handler

        .section .rodata
fault_message:
        .asciz  "FAIL: the processor faulted (or took an interrupt): the program stops\n"
        .section .note.GNU-stack,"",%progbits
