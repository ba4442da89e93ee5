# SPDX-License-Identifier: MIT
# Stand-in _mcount for 32-bit PowerPC (SVR4, PIC): counts its calls and notes the stand-ins'
# clock. The instrumented function calls it first thing, with its arguments still in r3-r10
# and its own return address saved in the caller's frame, at 4(r1), and then reads that
# return address from the link register again: so this keeps every register but r0, r11,
# r12 and the count register, and goes back with the link register as it was on
# entry to that function.
        .section ".text"
        .align  2
        .globl  _mcount
        .type   _mcount, @function
_mcount:
        stwu    1, -32(1)
        stw     4, 12(1)
        stw     5, 16(1)
        mflr    11                      # where to go back to, in the instrumented function
        bcl     20, 31, 1f
1:      mflr    12                      # the GOT, found from here
        addis   12, 12, _GLOBAL_OFFSET_TABLE_-1b@ha
        addi    12, 12, _GLOBAL_OFFSET_TABLE_-1b@l
        lwz     5, stand_in_hook_calls@got(12)        # stand_in_hook_calls += 1
        lwz     4, 0(5)
        addi    4, 4, 1
        stw     4, 0(5)
        lwz     5, stand_in_clock@got(12)             # stand_in_hook_tick = ++stand_in_clock
        lwz     4, 0(5)
        addi    4, 4, 1
        stw     4, 0(5)
        lwz     5, stand_in_hook_tick@got(12)
        stw     4, 0(5)
        mtctr   11
        lwz     0, 36(1)                # the instrumented function's return address, at 4(r1) ...
        mtlr    0                       # ... back in the link register, where it reads it
        lwz     4, 12(1)
        lwz     5, 16(1)
        addi    1, 1, 32
        bctr
        .size   _mcount, .-_mcount
        .section .note.GNU-stack,"",@progbits
