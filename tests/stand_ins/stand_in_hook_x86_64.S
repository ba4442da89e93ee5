# SPDX-License-Identifier: MIT
# Stand-in profiler hook for x86-64, ELF (mcount) and Windows x64 (__fentry__, which the
# instrumentation calls at the function's entry): counts its calls and notes the stand-ins'
# clock. Called before the function saves anything, it leaves every argument register alone,
# as the platform's hook does; it uses only r11 (volatile in both ABIs) and the flags. The
# symbol directives are ELF's or COFF's; the body is the same.

        .text
#ifdef _WIN32
        .globl  __fentry__
        .def    __fentry__; .scl 2; .type 32; .endef
__fentry__:
#else
        .globl  mcount
        .type   mcount, @function
mcount:
#endif
        addl    $1, stand_in_hook_calls(%rip)
        movl    stand_in_clock(%rip), %r11d
        addl    $1, %r11d
        movl    %r11d, stand_in_clock(%rip)
        movl    %r11d, stand_in_hook_tick(%rip)
        ret
#ifndef _WIN32
        .size   mcount, .-mcount

        .section .note.GNU-stack,"",@progbits
#endif
