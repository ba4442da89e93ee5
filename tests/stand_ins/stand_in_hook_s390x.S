# SPDX-License-Identifier: MIT
# Stand-in _mcount for s390x: counts its calls and notes the stand-ins' clock. It uses only r0, r1 and
# the condition code; no FPR, no other GPR, no stack.
        .text
        .align  8
        .globl  _mcount
        .type   _mcount, @function
_mcount:
        larl    %r1, stand_in_hook_calls@GOTENT
        lg      %r1, 0(%r1)
        l       %r0, 0(%r1)                     # the counters are 32-bit words
        ahi     %r0, 1
        st      %r0, 0(%r1)
        larl    %r1, stand_in_clock@GOTENT
        lg      %r1, 0(%r1)
        l       %r0, 0(%r1)
        ahi     %r0, 1
        st      %r0, 0(%r1)
        larl    %r1, stand_in_hook_tick@GOTENT
        lg      %r1, 0(%r1)
        st      %r0, 0(%r1)
        br      %r14
        .size   _mcount, .-_mcount
        .section .note.GNU-stack,"",@progbits
