# SPDX-License-Identifier: MIT
# Stand-in profiler hook for x86-64, ELF and Windows x64, under the name that the compiler's
# -pg code calls (CARGF_TEST_HOOK_NAME): counts its calls and notes the stand-ins' clock.
# mcount is called once the function has made its frame, __fentry__ first thing, before the
# function's prologue; either way it runs before the function saves anything, so it leaves
# every argument register alone, as the platform's hook does, and reads neither its own
# return address nor the caller's (which __fentry__ finds on the stack, mcount through the
# frame): it uses only r11 (volatile in both ABIs) and the flags. The symbol directives are
# ELF's or COFF's; the body is the same.

        .text
        .globl  CARGF_TEST_HOOK_NAME
#ifdef _WIN32
        .def    CARGF_TEST_HOOK_NAME; .scl 2; .type 32; .endef
#else
        .type   CARGF_TEST_HOOK_NAME, @function
#endif
CARGF_TEST_HOOK_NAME:
        addl    $1, stand_in_hook_calls(%rip)
        movl    stand_in_clock(%rip), %r11d
        addl    $1, %r11d
        movl    %r11d, stand_in_clock(%rip)
        movl    %r11d, stand_in_hook_tick(%rip)
        ret
#ifndef _WIN32
        .size   CARGF_TEST_HOOK_NAME, .-CARGF_TEST_HOOK_NAME

        .section .note.GNU-stack,"",@progbits
#endif
