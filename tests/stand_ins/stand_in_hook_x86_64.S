# SPDX-License-Identifier: MIT
# Stand-in profiler hook for x86-64: counts its calls and notes the stand-ins' clock. Called
# before the function saves anything, it leaves every argument register alone, as the
# platform's hook does; it uses only r11 and the flags.

        .text
        .globl  mcount
        .type   mcount, @function
mcount:
        addq    $1, stand_in_hook_calls(%rip)
        movq    stand_in_clock(%rip), %r11
        addq    $1, %r11
        movq    %r11, stand_in_clock(%rip)
        movq    %r11, stand_in_hook_tick(%rip)
        ret
        .size   mcount, .-mcount

        .section .note.GNU-stack,"",@progbits
