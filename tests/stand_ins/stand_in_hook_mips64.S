# SPDX-License-Identifier: MIT
# Stand-in _mcount for mips64 n64 PIC: counts its calls and notes the stand-ins' clock. It uses only
# $t8, $t9 and $v0 (own GOT pointer in $t8, not $gp) and returns with $ra = $at, as the caller expects.
        .text
        .align  3
        .globl  _mcount
        .type   _mcount, @function
        .set    noreorder
        .set    noat
_mcount:
        lui     $t8, %hi(%neg(%gp_rel(_mcount)))
        daddu   $t8, $t8, $t9
        daddiu  $t8, $t8, %lo(%neg(%gp_rel(_mcount)))
        ld      $t9, %got_disp(stand_in_hook_calls)($t8)
        lw      $v0, 0($t9)                     # the counters are 32-bit words
        addiu   $v0, $v0, 1
        sw      $v0, 0($t9)
        ld      $t9, %got_disp(stand_in_clock)($t8)
        lw      $v0, 0($t9)
        addiu   $v0, $v0, 1
        sw      $v0, 0($t9)
        ld      $t9, %got_disp(stand_in_hook_tick)($t8)
        sw      $v0, 0($t9)
        jr      $ra                     # back into the instrumented function ...
        move    $ra, $at                # ... with its own return address restored
        .set    at
        .set    reorder
        .size   _mcount, .-_mcount
        .section .note.GNU-stack,"",@progbits
