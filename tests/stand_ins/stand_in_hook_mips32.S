# SPDX-License-Identifier: MIT
# Stand-in _mcount for MIPS o32 PIC: counts its calls and notes the stand-ins' clock. The caller
# has moved its return address to $at and taken 8 bytes of stack before calling, and keeps
# its arguments in $a0-$a3: so this uses only $t8, $t9 and $v0 (its own GOT pointer in
# $t8, not $gp), gives the 8 bytes back, and returns with $ra = $at, as the caller expects.
        .abicalls
        .text
        .align  2
        .globl  _mcount
        .type   _mcount, @function
        .set    noreorder
        .set    noat
_mcount:
        lui     $t8, %hi(_gp_disp)      # $t9 holds _mcount's address, as o32 PIC calls it
        addiu   $t8, $t8, %lo(_gp_disp)
        addu    $t8, $t8, $t9
        lw      $t9, %got(stand_in_hook_calls)($t8)   # stand_in_hook_calls += 1
        lw      $v0, 0($t9)
        addiu   $v0, $v0, 1
        sw      $v0, 0($t9)
        lw      $t9, %got(stand_in_clock)($t8)        # stand_in_hook_tick = ++stand_in_clock
        lw      $v0, 0($t9)
        addiu   $v0, $v0, 1
        sw      $v0, 0($t9)
        lw      $t9, %got(stand_in_hook_tick)($t8)
        sw      $v0, 0($t9)
        addiu   $sp, $sp, 8             # the caller's 8 bytes
        jr      $ra                     # back into the instrumented function ...
        move    $ra, $at                # ... with its own return address restored
        .set    at
        .set    reorder
        .size   _mcount, .-_mcount
        .section .note.GNU-stack,"",@progbits
