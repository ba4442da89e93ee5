# SPDX-License-Identifier: MIT
# Stand-in profiler hook for x86-64: counts its calls and notes the seam clock. Like the
# platform's hook it leaves every argument register alone; it uses only r11 and the flags.

        .text
        .globl  mcount
        .type   mcount, @function
mcount:
        addq    $1, fake_mcount_calls(%rip)
        movq    seam_clock(%rip), %r11
        addq    $1, %r11
        movq    %r11, seam_clock(%rip)
        movq    %r11, fake_mcount_tick(%rip)
        ret
        .size   mcount, .-mcount

        .bss
        .align  8
        .globl  fake_mcount_calls
        .globl  fake_mcount_tick
fake_mcount_calls:
        .zero   8
fake_mcount_tick:
        .zero   8

        .section .note.GNU-stack,"",@progbits
