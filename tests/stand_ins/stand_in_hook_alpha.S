# SPDX-License-Identifier: MIT
# Stand-in _mcount for Alpha: counts its calls and notes the stand-ins' clock. The instrumentation
# calls it first thing, through $28 (at), with the arguments not yet saved and $27 still the
# caller's own address: it finds its GOT from its own pc, not $27, and uses only $22, $23 and
# $24, restored from the stack; every argument register, $gp and $ra stay as they were, and
# it returns through $28.
        .set    noreorder
        .set    noat
        .text
        .align  4
        .globl  _mcount
        .type   _mcount, @function
        .ent    _mcount
_mcount:
        .frame  $30, 32, $28, 0
        .prologue 0
        lda     $30, -32($30)
        stq     $22, 0($30)
        stq     $23, 8($30)
        stq     $24, 16($30)
        br      $22, 1f
1:      ldah    $22, 0($22)             !gpdisp!1
        lda     $22, 0($22)             !gpdisp!1
        ldq     $23, stand_in_hook_calls($22)   !literal
        ldl     $24, 0($23)                     # the counters are longwords
        addl    $24, 1, $24
        stl     $24, 0($23)
        ldq     $23, stand_in_clock($22)        !literal
        ldl     $24, 0($23)
        addl    $24, 1, $24
        stl     $24, 0($23)
        ldq     $23, stand_in_hook_tick($22)    !literal
        stl     $24, 0($23)
        ldq     $22, 0($30)
        ldq     $23, 8($30)
        ldq     $24, 16($30)
        lda     $30, 32($30)
        ret     $31, ($28), 1
        .end    _mcount
        .size   _mcount, .-_mcount
        .section .note.GNU-stack,"",@progbits
