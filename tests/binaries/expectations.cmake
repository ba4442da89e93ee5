# SPDX-License-Identifier: MIT
#
# What the binary and budget checks (check_binaries*.sh, check_instruction_budget.sh,
# check_abi.sh, beside this file) expect of each target's binaries, with the reason for each
# expectation beside it: a table of its own, keyed by the names of cmake/targets.cmake's
# targets, each of which has a block here of the same name. It is read as that table is
# (cmake/table.cmake): keys declared once, then blocks and bases, LIKE, ALSO_KEY; a block's own
# value wins over its bases', and a later base wins over an earlier one. Its facts reach the
# build as cargf_fact_KEY and the shell checks as fact_KEY, as the target table's do.
#
#   cmake -DTARGET=NAME -P cmake/show_target.cmake   what a target is, and what its checks expect

cargf_table(expect OF target)

# cargf_expect_key(KEY KIND [DEFAULT VALUE...] [FOR KIND...] DOC TEXT...): a key of this table
# (cmake/table.cmake says what each part means).
function(cargf_expect_key key kind)
  cargf_table_key(expect)
endfunction()

# ---------------------------------------------------------------- its binaries

cargf_expect_key(NEEDED list DEFAULT libm.so.6 libc.so.6 FOR elf-shared-library DOC
  "the shared library's NEEDED entries: what gives atan2f, and the C library")
cargf_expect_key(PROGRAM_NEEDED list DEFAULT libc.so.6 libm.so.6 FOR elf-shared-library DOC
  "what a C program linked with an archive and -lm needs")
cargf_expect_key(RELRO value DEFAULT yes FOR elf-shared-library DOC
  "whether GNU ld gives the shared library a RELRO segment there (where not, the Debian"
  "package's lintian override says so)")
cargf_expect_key(WRITABLE_CODE value DEFAULT 0 FOR elf-shared-library DOC
  "how many of the shared library's segments are writable and executable: only the one holding"
  "a PLT that the dynamic loader writes")
cargf_expect_key(ABI_BASELINE value FOR elf-shared-library DOC
  "the baseline, in `abi/`, that the shared library's interface is held to (one target's)")
cargf_expect_key(PROTECTION value FOR elf DOC
  "the control-flow protection notes that each object carries, built with the target's"
  "PROTECTION_FLAGS")
cargf_expect_key(HELPERS_DEFINED list FOR elf DOC
  "symbols that the compiler adds beside the library's code, each hidden; the code may name them")
cargf_expect_key(HELPERS_NEEDED list FOR elf DOC
  "symbols that the linker defines and the code names (the GOT's, the TOC's)")
cargf_expect_key(FUNCTION_DESCRIPTORS value DEFAULT no FOR elf DOC
  "yes where a function's symbol names its descriptor in .opd (the address of its code and its"
  "TOC), not its code, as in ELFv1: the binary check holds cargf to one descriptor there, and the"
  "budget counts the code that the descriptor points to")
cargf_expect_key(PROFILING_DATA list FOR elf DOC
  "data sections that its -pg code adds to the profiling archive, as SECTION=SIZE (readelf's"
  "hexadecimal), which nothing references")
cargf_expect_key(DLL_NAME value FOR windows-dll DOC
  "the DLL's file name, which a program's import table records")
cargf_expect_key(DLL_CHARACTERISTICS list FOR windows-dll DOC
  "the DLL's characteristics, as objdump -p lists them, in its order")
cargf_expect_key(DLL_IMPORTS list FOR windows-dll DOC
  "what the DLL imports, each as `DLL:FUNCTION` with DLL an extended regular expression of the"
  "DLL's name, where its C runtime is a DLL that it takes atan2f from (the UCRT): none where"
  "atan2f is linked into it")

# ---------------------------------------------------------------- the instruction budget

cargf_expect_key(BUDGET value DOC
  "most instructions of cargf, up to the one that leaves it (a landing pad not counted), in the"
  "optimized shared library and static archive")
cargf_expect_key(BUDGET_THROUGH_GOT value FOR elf-shared-library DOC
  "the budget where the compiler takes atan2f's address from the GOT under the library's"
  "-fno-plt, where BUDGET counts a direct tail call through the PLT, which an older compiler"
  "makes there instead: configure finds which (cmake/toolchain_probes.cmake)")
cargf_expect_key(LANDING value FOR elf DOC
  "extended regular expression of the landing pad, where the objects carry one (the marks of"
  "PROTECTION)")
cargf_expect_key(TRANSFER value DOC
  "extended regular expression of the jump or call to atan2f, which the code makes exactly once")
cargf_expect_key(ALLOWED list DOC
  "extended regular expressions, one a line, of the other instructions that its ABI needs, as"
  "objdump prints them (`mnemonic operands`): moves of the parts, the frame, the way to atan2f's"
  "address, the return; registers and frame sizes free where the ABI leaves them to the compiler,"
  "but nothing that changes a part's value or touches memory other than the frame and the"
  "GOT's or TOC's entries")
cargf_expect_key(LAST value DOC "extended regular expression of the instruction that leaves cargf")
cargf_expect_key(TAIL_CALL value DEFAULT yes DOC
  "yes where cargf leaves by its jump to atan2f, no where it calls atan2f and returns (the ABI or"
  "the compiler makes no tail call there): the budget check holds the instruction that leaves it"
  "(LAST) to be the one to atan2f (TRANSFER), or not to be")
cargf_expect_key(DELAY_SLOT value DEFAULT no DOC "yes where the instruction after the last one runs with it")
cargf_expect_key(OTHER_CODE_NAMES list DOC
  "what the object's code may name besides atan2f and the helpers (HELPERS_DEFINED, HELPERS_NEEDED)")
cargf_expect_key(RELOCATION value DEFAULT R_[A-Z0-9_]+ DOC
  "extended regular expression of the relocation types that objdump prints in the object's code")
cargf_expect_key(FIGURE_NOTE value DOC
  "what the instruction figure (BUDGET, the landing pad, and whether it makes a tail call:"
  "cargf_target_figure) adds: what else the call runs, or what the figure's instructions do")

# cargf_expect(NAME [LIKE BLOCK...] WHY TEXT KEY VALUE... [ALSO_KEY VALUE...]): the
# expectations of target NAME (cmake/table.cmake: cargf_table_block).
function(cargf_expect name)
  cargf_table_block(expect target)
endfunction()

# cargf_expect_base(NAME [LIKE BLOCK...] WHY TEXT KEY VALUE... [ALSO_KEY VALUE...]): what the
# binaries of a family of targets share, which their blocks take by LIKE.
function(cargf_expect_base name)
  cargf_table_block(expect base)
endfunction()

# ---------------------------------------------------------------- the targets and their bases

cargf_expect_base(x86-64
  WHY "the parts packed in xmm0; atan2f's address in the GOT (Clang's 5; GCC 12 makes 3)"
  PROTECTION "x86 feature: IBT, SHSTK"
  HELPERS_NEEDED _GLOBAL_OFFSET_TABLE_
  BUDGET 5  LANDING [=[^endbr64$]=]  LAST [=[^jmp ]=]  FIGURE_NOTE "(GCC 12 makes 3)"
  TRANSFER [=[^jmp \*0x[0-9a-f]+\(%rip\)$]=]
  ALLOWED
    # moves and shuffles of the parts between vector registers
    [=[^(movaps|movups|movss|movq|movd|pshufd|shufps|unpcklps|movshdup|movsldup|insertps) (\$0x[0-9a-f]+,)?%xmm[0-9]+,%xmm[0-9]+$]=])

cargf_expect(amd64  LIKE x86-64
  WHY "x86-64's code; the interface of the shared library that Debian ships, as abidiff reads it"
  ABI_BASELINE libcargf.so.1.abi)

cargf_expect(arm64
  WHY "the parts in s0 and s1; atan2f's address loaded from the GOT (GCC 11 finds its page in x0, GCC 12 in x16)"
  PROTECTION "AArch64 feature: BTI, PAC"
  BUDGET 6  LANDING [=[^bti c$]=]  LAST [=[^br ]=]
  # the tail jump through x16 or x17, which the ABI leaves to calls between modules
  TRANSFER [=[^br x1[67]$]=]
  ALLOWED
    [=[^fmov s[0-9]+, s[0-9]+$]=]
    # atan2f's GOT entry: its page, and its address loaded from there
    [=[^adrp x[0-9]+, ]=]
    [=[^ldr x1[67], \[x[0-9]+(, #[0-9]+)?\]$]=])

cargf_expect_base(arm-hard-float
  WHY "32-bit Arm's hard-float code: the parts in s0 and s1, swapped through a third register; a tail jump"
  BUDGET 4  LAST [=[^b(\.w)? ]=]
  TRANSFER [=[^b(\.w)? [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^vmov(\.f32)? s[0-9]+, s[0-9]+$]=])

cargf_expect(armhf  LIKE arm-hard-float
  WHY "32-bit Arm's hard-float code")

cargf_expect(armel
  WHY "the parts in r0 and r1; a tail jump"
  BUDGET 4  LAST [=[^b ]=]
  TRANSFER [=[^b [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^mov (r[0-9]+|ip), (r[0-9]+|ip)$]=])

cargf_expect(i386
  WHY "the parts on the stack, swapped in place; the GOT found through the compiler's pc thunk"
  # i386 code finds its GOT through a call to a thunk that GCC emits beside each object as
  # a hidden function (local once linked), and names the GOT by _GLOBAL_OFFSET_TABLE_: the
  # binary check allows the thunk by name.
  HELPERS_DEFINED __x86.get_pc_thunk.ax __x86.get_pc_thunk.bx  HELPERS_NEEDED _GLOBAL_OFFSET_TABLE_
  BUDGET 7  LAST [=[^jmp ]=]
  TRANSFER [=[^jmp \*0x[0-9a-f]+\(%e(ax|bx|cx|dx|si|di)\)$]=]
  ALLOWED
    # the GOT's address, from the pc thunk
    [=[^call [0-9a-f]+ <(cargf\+0x1|__x86\.get_pc_thunk\.[a-z]+)>$]=]
    [=[^add \$0x[0-9a-f]+,%e(ax|bx|cx|dx|si|di)$]=]
    # the parts' words loaded from and stored to their places on the stack
    [=[^mov 0x[0-9a-f]+\(%esp\),%e(ax|bx|cx|dx|si|di)$]=]
    [=[^mov %e(ax|bx|cx|dx|si|di),0x[0-9a-f]+\(%esp\)$]=]
  FIGURE_NOTE "+ 2 in the pc thunk")

# 64-bit POWER, ELFv2 and ELFv1 alike: GCC makes no tail jump into another module, whose return
# would leave the caller with the wrong TOC: so a frame that keeps the link register and the
# TOC, the call through the count register, and the return.
cargf_expect_base(ppc64-frame
  WHY "64-bit POWER: no tail jump into another module, so a frame for the link register and the TOC, the call and the return"
  BUDGET 18  LAST [=[^blr$]=]
  TRANSFER [=[^bctrl$]=]
  ALLOWED
    # the frame: the link register, the TOC and the frame itself
    [=[^mflr r[0-9]+$]=]
    [=[^mtlr r[0-9]+$]=]
    [=[^stdu r1,-[0-9]+\(r1\)$]=]
    [=[^addi r1,r1,[0-9]+$]=]
    [=[^std r[0-9]+,-?[0-9]+\(r1\)$]=]
    [=[^ld r[0-9]+,-?[0-9]+\(r1\)$]=]
    [=[^fmr f[0-9]+,f[0-9]+$]=]
    [=[^blr$]=]
  TAIL_CALL no)

cargf_expect(ppc64el  LIKE ppc64-frame
  WHY "ELFv2: the parts in f1 and f2; the TOC from the entry address, atan2f's address from the TOC"
  # ppc64 code names its TOC by .TOC., which the linker defines.
  HELPERS_NEEDED .TOC.
  ALSO_ALLOWED
    # the TOC pointer, r2, from the entry address in r12
    [=[^addis r2,r12,]=]
    [=[^addi r2,r2,]=]
    # atan2f's address from the TOC into r12, as the ABI calls through it
    [=[^addis r12,r2,]=]
    [=[^ld r12,-?[0-9]+\(r(2|12)\)$]=]
    [=[^mtctr r12$]=])

cargf_expect(s390x
  WHY "z passed by reference: the parts loaded from it; a tail jump"
  BUDGET 3  LAST [=[^jg ]=]
  TRANSFER [=[^jg [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^le %f[0-9]+,[0-9]+\(%r2\)$]=])

cargf_expect_base(mips-linux
  WHY "MIPS Linux: GNU ld makes no RELRO segment, since the dynamic loader writes the GOT in place"
  # (and the lintian override says so)
  RELRO no)

cargf_expect(mips64el  LIKE mips-linux
  WHY "the parts in $f12 and $f13; GCC makes no tail jump from n64 PIC code, which must hand the callee its own $gp"
  # so a frame for $gp and $ra, the call and the return
  BUDGET 15  LAST [=[^jr ra$]=]  DELAY_SLOT yes
  TRANSFER [=[^jalr t9$]=]
  ALLOWED
    # the frame, for $gp and $ra
    [=[^daddiu sp,sp,-?[0-9]+$]=]
    [=[^sd [a-z0-9]+,[0-9]+\(sp\)$]=]
    [=[^ld [a-z0-9]+,[0-9]+\(sp\)$]=]
    # $gp from the entry address in $t9, and atan2f's address from the GOT into $t9
    [=[^lui gp,]=]
    [=[^daddu gp,gp,t9$]=]
    [=[^daddiu gp,gp,]=]
    [=[^ld t9,-?[0-9]+\(gp\)$]=]
    # moves of the parts, between the register files too
    [=[^mfc1 [a-z0-9]+,\$f[0-9]+$]=]
    [=[^mtc1 [a-z0-9]+,\$f[0-9]+$]=]
    [=[^mov\.s \$f[0-9]+,\$f[0-9]+$]=]
    [=[^jr ra$]=]
  OTHER_CODE_NAMES cargf
  TAIL_CALL no)

cargf_expect_base(riscv
  WHY "RISC-V, Linux's and bare metal's alike: a tail call, a jump or, through t1, an indirect one"
  LAST [=[^(jr t1|j )]=]
  TRANSFER [=[^(jr t1|j [0-9a-f]+ <[^>]+>)$]=])

cargf_expect_base(riscv-hard-float  LIKE riscv
  WHY "RISC-V's hard-float code (ilp32f, lp64d): the parts in fa0 and fa1"
  BUDGET 5
  ALLOWED
    # the parts swapped, one through an integer register
    [=[^fmv\.(s|x\.w|w\.x) [a-z0-9]+,[a-z0-9]+$]=]
    # the tail call's address, pc-relative
    [=[^auipc t1,]=])

cargf_expect(riscv64  LIKE riscv-hard-float
  WHY "atan2f reached by a direct tail call through the PLT, or from its GOT entry, as the compiler makes it"
  # auipc and jr: GCC up to 15, which ignores -fno-plt there; or auipc, ld and jr: GCC 16,
  # through the register it picks, whose load names the assembler's label of the auipc (.L0)
  BUDGET_THROUGH_GOT 6  FIGURE_NOTE "(6 from the GOT)"
  LAST [=[^(jr |j )]=]
  TRANSFER [=[^(jr (t[0-6]|a[0-7])|j [0-9a-f]+ <[^>]+>)$]=]
  ALSO_ALLOWED
    [=[^auipc (t[0-6]|a[0-7]),]=]
    [=[^ld (t[0-6]|a[0-7]),-?[0-9]+\((t[0-6]|a[0-7])\)$]=]
  OTHER_CODE_NAMES .L0)

cargf_expect(sparc64
  WHY "the parts in %f0 and %f1, atan2f's in %f1 and %f3; a register window for the call, given back in its delay slot"
  # Its dynamic loader writes branches into the PLT's code, binding now or not.
  WRITABLE_CODE 1
  # The window is given back in the call's delay slot, so that atan2f returns straight to
  # cargf's caller (the linker makes the call a branch, which leaves the return address alone).
  BUDGET 4  LAST [=[^(call|b) ]=]  DELAY_SLOT yes
  TRANSFER [=[^(call|b) [0-9a-f]+ <(cargf\+0x[0-9a-f]+|atan2f@plt)>$]=]
  ALLOWED
    [=[^save %sp, -[0-9]+, %sp$]=]
    [=[^fmovs %f[0-9]+, %f[0-9]+$]=]
    [=[^restore$]=])

cargf_expect(m68k
  WHY "the parts on the stack, swapped in place as words, never through the FPU; a tail jump"
  BUDGET 4  LAST [=[^bra]=]
  TRANSFER [=[^bra[lw]? [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^movel %sp@\([0-9]+\),%d[0-7]$]=]
    [=[^movel %sp@\([0-9]+\),%sp@\([0-9]+\)$]=]
    [=[^movel %d[0-7],%sp@\([0-9]+\)$]=])

cargf_expect(hppa
  WHY "the parts in r25 (real) and r26, through a frame into fr5 and fr4; no tail call from 32-bit PIC code into another module"
  # Its PLT holds the descriptors beside the code that reads them.
  WRITABLE_CODE 1
  # PA-RISC moves no word between general and floating-point registers but through memory, so
  # both parts are stored in a frame and loaded into fr5 and fr4. GCC makes no tail call from
  # 32-bit PIC code into another module: so a frame, with the return pointer, r4 and the PIC
  # register r19 saved, the call and the return. The call goes to the linker's import stub,
  # which has no symbol (objdump names it after the nearest).
  BUDGET 13  LAST [=[^bv r0\(rp\)$]=]  DELAY_SLOT yes
  TRANSFER [=[^b,l [0-9a-f]+ <(cargf|CARGF_1\.0)\+0x[0-9a-f]+>,rp$]=]
  ALLOWED
    # the frame: its stores and loads, and addresses in it
    [=[^stw (rp|r[0-9]+),-?[0-9a-f]+\(sp\)$]=]
    [=[^stw,ma r[0-9]+,[0-9a-f]+\(sp\)$]=]
    [=[^ldw -?[0-9a-f]+\(sp\),(rp|r[0-9]+)$]=]
    [=[^ldw,mb -?[0-9a-f]+\(sp\),r[0-9]+$]=]
    [=[^ldo -?[0-9a-f]+\(sp\),(ret0|r[0-9]+)$]=]
    # the parts loaded from the frame into floating-point registers
    [=[^fldw -?[0-9a-f]+\((sp|ret0)\),fr[0-9]+[LR]?$]=]
    [=[^bv r0\(rp\)$]=]
  TAIL_CALL no  FIGURE_NOTE "+ 5 in the import stub")

cargf_expect(mipsel  LIKE mips-linux
  WHY "the parts in $a0 and $a1, moved into atan2f's $f14 and $f12; o32 PIC code finds the GOT through its own $gp"
  # o32 code computes its GOT pointer from _gp_disp, which the linker resolves at each use; the
  # binary and budget checks allow it by name.
  HELPERS_NEEDED _gp_disp
  # $gp is computed from _gp_disp and cargf's own address in $t9
  BUDGET 7  LAST [=[^jr t9$]=]  DELAY_SLOT yes
  TRANSFER [=[^jr t9$]=]
  ALLOWED
    [=[^lui gp,]=]
    [=[^addiu gp,gp,]=]
    [=[^addu gp,gp,t9$]=]
    [=[^mtc1 [a-z0-9]+,\$f[0-9]+$]=]
    [=[^lw t9,-?[0-9]+\(gp\)$]=]
  FIGURE_NOTE "(3 compute `$gp`)")

cargf_expect(powerpc
  WHY "the parts in r3 and r4, which reach atan2f's f2 and f1 only through memory; r30 at .got2; no tail jump"
  # No moves between the register files before POWER8, so a frame; r30 pointed at the object's
  # .got2, where atan2f's address is; and no tail jump, since r30 must be the caller's again
  # when it returns: so the call and the return
  BUDGET 21  LAST [=[^blr$]=]
  TRANSFER [=[^bctrl$]=]
  ALLOWED
    # the frame: the link register, r30 and the parts' words
    [=[^stwu r1,-[0-9]+\(r1\)$]=]
    [=[^addi r1,r1,[0-9]+$]=]
    [=[^mflr r[0-9]+$]=]
    [=[^mtlr r[0-9]+$]=]
    [=[^stw r[0-9]+,[0-9]+\(r1\)$]=]
    [=[^lwz r[0-9]+,[0-9]+\(r1\)$]=]
    [=[^lfs f[0-9]+,[0-9]+\(r1\)$]=]
    # r30, GCC's PIC register, pointed at .got2 from the pc; atan2f's address from there
    [=[^bcl 20,4\*cr7\+so,]=]
    [=[^addis r30,r30,]=]
    [=[^addi r30,r30,]=]
    [=[^addis r(11|12),r30,]=]
    [=[^lwz r(11|12),-?[0-9]+\(r(11|12)\)$]=]
    [=[^mtctr r(11|12)$]=]
    [=[^blr$]=]
  OTHER_CODE_NAMES .got2
  TAIL_CALL no)

# ELFv1 names each function by its descriptor in .opd: with FUNCTION_DESCRIPTORS yes the binary
# check holds cargf to one descriptor in .opd, alone there, and finds the example's own cargf as
# D; the budget reads the descriptor (its contents in the shared library, its relocation in an
# object), counts the code it points to, and follows the object's TOC entry to atan2f.
cargf_expect(ppc64  LIKE ppc64-frame
  WHY "ELFv1: cargf a descriptor; the parts in f1 and f2, swapped through f0; atan2f through its descriptor; no tail jump"
  FUNCTION_DESCRIPTORS yes
  # atan2f's descriptor's address is in the object's TOC (the linker turns the TOC's high half
  # into a nop where it is 0). In an object the code names the TOC, whose entry names atan2f.
  ALSO_ALLOWED
    # atan2f's descriptor from the TOC, in the scratch registers: its code and its TOC
    [=[^addis r(9|1[0-2]),r2,]=]
    [=[^nop$]=]
    [=[^ld (r2|r9|r1[0-2]),-?[0-9]+\(r(2|9|1[0-2])\)$]=]
    [=[^mtctr r(9|1[0-2])$]=]
  OTHER_CODE_NAMES .toc)

cargf_expect(alpha
  WHY "the parts in $f16 and $f17; no tail jump to another module's function, whose $gp may differ"
  # Alpha's C library carries a minor number of its own (and its package a name to match,
  # LIBC_PACKAGE).
  NEEDED libm.so.6.1 libc.so.6.1  PROGRAM_NEEDED libc.so.6.1 libm.so.6.1
  # So $gp from $t12, a frame for $ra, the call, $gp again and the return. objdump names
  # Alpha's relocations without R_ALPHA_; GPDISP and LITUSE name .text, where the instruction
  # paired with theirs lies.
  BUDGET 14  LAST [=[^ret$]=]
  TRANSFER [=[^jsr ra,\(t12\),]=]
  ALLOWED
    # $gp from $t12 or $ra; the frame, for $ra
    [=[^ldah gp,-?[0-9]+\((t12|ra)\)$]=]
    [=[^lda gp,-?[0-9]+\(gp\)$]=]
    [=[^lda sp,-?[0-9]+\(sp\)$]=]
    [=[^stq [a-z0-9]+,[0-9]+\(sp\)$]=]
    [=[^ldq [a-z0-9]+,[0-9]+\(sp\)$]=]
    [=[^fmov \$f[0-9]+,\$f[0-9]+$]=]
    # atan2f's address from the GOT into $t12
    [=[^ldq t12,-?[0-9]+\(gp\)$]=]
    [=[^ret$]=]
  RELOCATION [=[(GPDISP|ELF_LITERAL|LITUSE|HINT)]=]  OTHER_CODE_NAMES .text
  TAIL_CALL no)

cargf_expect(sh4
  WHY "the parts in fr4 and fr5, already where atan2f takes them; atan2f through its PLT entry, which needs the GOT in r12"
  # GCC's SH -pg code adds a 4-byte word of .data to each function (.LP0, for an older mcount),
  # which nothing references.
  PROFILING_DATA .data=000004
  # SuperH code names its GOT by _GLOBAL_OFFSET_TABLE_, which the linker defines.
  HELPERS_NEEDED _GLOBAL_OFFSET_TABLE_
  # The SH port has no -fno-plt: atan2f through its PLT entry, so a frame for r12 and pr, the
  # call (pc-relative, from the literal pool) and the return. The literal pool that follows
  # holds the offsets, and its relocations name atan2f and the GOT.
  BUDGET 11  LAST [=[^rts$]=]  DELAY_SLOT yes
  TRANSFER [=[^bsrf r[0-9]+$]=]
  ALLOWED
    # the literal pool's offsets, the GOT's address in r12
    [=[^mov\.l [0-9a-f]+ <cargf\+0x[0-9a-f]+>,r[0-9]+( ! .*)?$]=]
    [=[^mova [0-9a-f]+ <cargf\+0x[0-9a-f]+>,r0$]=]
    [=[^add r0,r12$]=]
    # the frame, for r12 and pr
    [=[^mov\.l r[0-9]+,@-r15$]=]
    [=[^mov\.l @r15\+,r[0-9]+$]=]
    [=[^sts\.l pr,@-r15$]=]
    [=[^lds\.l @r15\+,pr$]=]
    [=[^nop$]=]
    [=[^rts$]=]
  TAIL_CALL no)

cargf_expect(x32  LIKE x86-64
  WHY "amd64's code, and so its budget: the GOT's entries are 8 bytes on x32 too")

cargf_expect(musl  LIKE x86-64
  WHY "x86-64's code; musl's libm is empty: its libc gives atan2f, and everything else"
  NEEDED libc.so  PROGRAM_NEEDED libc.so)

cargf_expect_base(windows
  WHY "the DLL that MinGW-w64 links, with the name that its import library records"
  DLL_NAME libcargf-1.dll)

cargf_expect(windows-x64  LIKE windows
  WHY "the parts as one word in rcx, split into xmm1 and xmm0; atan2f linked in, reached directly"
  RELOCATION [=[IMAGE_REL_[A-Z0-9_]+]=]
  DLL_CHARACTERISTICS HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT
  BUDGET 4  LAST [=[^jmp ]=]
  TRANSFER [=[^jmp [0-9a-f]+ <(atan2f|cargf\+0x[0-9a-f]+)>$]=]
  ALLOWED
    # the word split: its high half shifted down, each half moved into a vector register
    [=[^(movd|movq) %[er][a-z0-9]+,%xmm[0-9]+$]=]
    [=[^mov %[er][a-z0-9]+,%[er][a-z0-9]+$]=]
    [=[^shr \$0x20,%r[a-z0-9]+$]=])

cargf_expect(windows-x64-clang  LIKE windows-x64
  WHY "the same code as GCC's, and so the same budget"
  FIGURE_NOTE "(the same code as GCC's)")

cargf_expect(windows-x64-ucrt  LIKE windows-x64
  WHY "windows-x64's code, whose jump reaches the UCRT's atan2f through the DLL's import thunk"
  # The UCRT's math API set, or ucrtbase.dll itself, as the toolchain's import library names it.
  DLL_IMPORTS [=[(api-ms-win-crt-math-l1-1-0|ucrtbase)\.dll:atan2f]=]
  FIGURE_NOTE "+ 1 in the import thunk")

cargf_expect(windows-x64-ucrt-clang  LIKE windows-x64-ucrt
  WHY "the same code as GCC's, and so the same budget"
  FIGURE_NOTE "+ 1 in the import thunk (the same code as GCC's)")

cargf_expect(windows-x86  LIKE windows
  WHY "the parts on the stack, swapped in place; atan2f linked in, reached directly; C names with a _ prefix"
  RELOCATION [=[(DISP32|dir32)]=]
  DLL_CHARACTERISTICS DYNAMIC_BASE NX_COMPAT
  BUDGET 5  LAST [=[^jmp ]=]
  TRANSFER [=[^jmp [0-9a-f]+ <(_atan2f|_cargf\+0x[0-9a-f]+)>$]=]
  ALLOWED
    [=[^mov 0x[0-9a-f]+\(%esp\),%e(ax|bx|cx|dx|si|di)$]=]
    [=[^mov %e(ax|bx|cx|dx|si|di),0x[0-9a-f]+\(%esp\)$]=])

cargf_expect(cortex-m4f  LIKE arm-hard-float
  WHY "32-bit Arm's hard-float code, in Thumb-2")

cargf_expect(cortex-m3
  WHY "the parts in r0 and r1, swapped through r3; a tail jump"
  BUDGET 4  LAST [=[^b(\.w)? ]=]
  TRANSFER [=[^b(\.w)? [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^mov r[0-9]+, r[0-9]+$]=])

cargf_expect(cortex-m4f-newlib  LIKE cortex-m4f
  WHY "the Cortex-M4F's code: the C library is no part of it")

cargf_expect(cortex-m0
  WHY "the parts in r0 and r1; GCC makes no tail call there (b reaches only 2 KiB)"
  # the parts swapped through r3 by flag-setting moves (adds #0); a frame for lr, the call and
  # the return
  BUDGET 6  LAST [=[^pop \{(r[0-9]+, )?pc\}$]=]
  TRANSFER [=[^bl [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^push \{(r[0-9]+, )?lr\}$]=]
    [=[^adds r[0-9]+, r[0-9]+, #0$]=]
    [=[^movs? r[0-9]+, r[0-9]+$]=]
    [=[^pop \{(r[0-9]+, )?pc\}$]=]
  TAIL_CALL no)

cargf_expect(cortex-m33  LIKE arm-hard-float
  WHY "32-bit Arm's hard-float code, in Thumb-2")

cargf_expect(rv32imafc  LIKE riscv-hard-float
  WHY "RISC-V's hard-float code")

cargf_expect(rv64gc  LIKE riscv-hard-float
  WHY "the same code as rv32imafc's")

cargf_expect(rv32imac  LIKE riscv
  WHY "soft float: the parts in a0 and a1"
  BUDGET 5
  ALLOWED
    # the parts swapped through a third register
    [=[^mv [a-z0-9]+,[a-z0-9]+$]=]
    [=[^auipc t1,]=])

cargf_expect(rv64imac  LIKE riscv
  WHY "soft float, 64-bit: a float complex is one doubleword, in a0, its real part in the low half"
  ALLOWED
    # the real part's copy, and the imaginary part shifted down from the high half
    [=[^mv [a-z0-9]+,[a-z0-9]+$]=]
    [=[^srli? [a-z0-9]+,[a-z0-9]+,0x20$]=]
    [=[^auipc t1,]=]
  BUDGET 4)

cargf_expect_base(wasm32
  WHY "the address of the parts' copy, each part loaded from it, the call and the end: no tail call"
  BUDGET 6  LAST [=[^end$]=]
  TRANSFER [=[^call [0-9]+$]=]
  ALLOWED
    [=[^local\.get 0$]=]
    [=[^f32\.load [04]$]=]
    [=[^end$]=]
  RELOCATION R_WASM_[A-Z0-9_]+
  TAIL_CALL no)

cargf_expect(wasm32-wasi  LIKE wasm32
  WHY "wasm32's code")

cargf_expect(emscripten  LIKE wasm32
  WHY "wasm32's code")

cargf_table_complete(expect)

# ---------------------------------------------------------------- reading the table

# cargf_target_figure(NAME OUT): the instruction figure of target NAME, from the facts
# that the budget check holds its code to: BUDGET, "+ `PAD`" where it has a landing pad (LANDING,
# the regular expression of one instruction, without its anchors), "(no tail call)" where
# TAIL_CALL is no, and its FIGURE_NOTE.
function(cargf_target_figure name out)
  set(figure "${cargf_target_${name}_BUDGET}")
  if(NOT cargf_target_${name}_LANDING STREQUAL "")
    string(REGEX REPLACE "^\\^(.*)\\$$" "\\1" pad "${cargf_target_${name}_LANDING}")
    string(APPEND figure " + `${pad}`")
  endif()
  if(cargf_target_${name}_TAIL_CALL STREQUAL "no")
    string(APPEND figure " (no tail call)")
  endif()
  if(NOT cargf_target_${name}_FIGURE_NOTE STREQUAL "")
    string(APPEND figure " ${cargf_target_${name}_FIGURE_NOTE}")
  endif()
  set(${out} "${figure}" PARENT_SCOPE)
endfunction()
