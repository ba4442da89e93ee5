# SPDX-License-Identifier: MIT
# Stand-in profiler hook for Windows x64 (__fentry__, which the instrumentation calls at the
# function's entry, before anything is saved): counts its calls and notes the stand-ins' clock.
# It leaves every argument register alone, as the platform's hook does, and uses only r11
# (which the Windows x64 ABI makes volatile) and the flags. COFF's symbol directives, not ELF's.

        .text
        .globl  __fentry__
        .def    __fentry__; .scl 2; .type 32; .endef
__fentry__:
        addq    $1, stand_in_hook_calls(%rip)
        movq    stand_in_clock(%rip), %r11
        addq    $1, %r11
        movq    %r11, stand_in_clock(%rip)
        movq    %r11, stand_in_hook_tick(%rip)
        ret
