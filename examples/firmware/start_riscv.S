/* SPDX-License-Identifier: MIT */
/* The start code of a RISC-V firmware, at the start of the RAM where QEMU's virt board, run
   with -bios none, starts the processor: the global pointer and the stack (virt.ld's
   __global_pointer$ and __stack_top), the floating-point unit turned on where the firmware
   uses one (mstatus.FS, else its first floating-point instruction is illegal), the zeroed data
   (__bss_start to __bss_end) cleared; then main, and board_exit with its status. */
        .section .text.start, "ax"
        .globl  _start
_start:
        .option push
        .option norelax                 /* gp is not yet what relaxed code reaches through */
        la      gp, __global_pointer$
        .option pop
        la      sp, __stack_top
#if defined(__riscv_flen)
        li      t0, 0x2000              /* mstatus.FS: Initial */
        csrs    mstatus, t0
#endif
        la      t0, __bss_start
        la      t1, __bss_end
1:      bgeu    t0, t1, 2f
        sw      zero, 0(t0)
        addi    t0, t0, 4
        j       1b
2:      call    board_console_start
        call    main
        call    board_exit
