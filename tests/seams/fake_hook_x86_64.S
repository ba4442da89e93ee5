# SPDX-License-Identifier: MIT
# Stand-in profiler hook for x86-64: counts its calls and notes the seam clock. Called
# before the function saves anything, it leaves every argument register alone, as the
# platform's hook does; it uses only r11 and the flags.

        .text
        .globl  mcount
        .type   mcount, @function
mcount:
        addq    $1, fake_hook_calls(%rip)
        movq    seam_clock(%rip), %r11
        addq    $1, %r11
        movq    %r11, seam_clock(%rip)
        movq    %r11, fake_hook_tick(%rip)
        ret
        .size   mcount, .-mcount

        .section .note.GNU-stack,"",@progbits
