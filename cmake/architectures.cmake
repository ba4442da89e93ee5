# SPDX-License-Identifier: MIT
#
# Every target cargf is built and tested for, one block each, and every fact about it: the
# presets, the toolchain file, the tests, the binary checks, CI and the documentation's
# table all read them from here (cmake/generate_from_targets.cmake writes the presets and
# the table). Adding a target is adding a block.
#
#   LIKE          an earlier target whose facts this one shares, but those it states (and its
#                 multiarch directory, description and packages, which are its own)
#   TRIPLET       GNU triplet of its compiler (Debian's TRIPLET-gcc and TRIPLET-g++)
#   MULTIARCH     its Debian multiarch directory, where its libraries install under /usr
#   PROCESSOR     CMAKE_SYSTEM_PROCESSOR for it
#   EMULATOR      the command that runs its programs here; "-" where they run natively
#   NOT_RUN       why nothing here can run its programs, if nothing can: they are built and
#                 checked with its binutils, and each test that would run one says why not
#   CXX_HEADERS_ONLY
#                 why no C++ library links with its C library here, if none does: the test
#                 programs then take only the header-only parts of the C++ library, with the
#                 toolchain's CARGF_CXX_HEADERS_FLAGS, and link as C programs; the tests that
#                 need the C++ library itself say why they are not built
#   C_LIBRARY     the C library its programs link with (default glibc); Debian packages are
#                 made only with Debian's, and where the C library defines a cargf of its own
#                 and its users link whole programs statically (musl), the binary check links
#                 the example so and reads the link map
#   BY_PROCESSOR  whether, where the compiler names no multiarch directory, its processor alone
#                 identifies it (default yes; no where it shares the processor of another)
#   POINTER_BYTES where given, the size of its pointers, which that identification requires too
#   PRESET        the shape of its presets: cross (the default: Debian's cross toolchain, its
#                 packages) or native-toolchain (TOOLCHAIN on this machine, no Debian packages)
#   TOOLCHAIN     the toolchain file, in cmake/toolchains, of a native-toolchain target
#   DESCRIPTION   what it is, for the presets
#   ARRIVES       how a float complex reaches cargf there, for the documentation
#   HOOK          the profiler hook that its -pg instrumentation calls ("-": none)
#   NO_PROFILER   why there is no profiling archive, where the C library has no profiler hook:
#                 configure leaves it out, and stops if CARGF_PROFILING=ON asks for it
#   HOOK_STAND_IN the stand-in hook, in tests/stand_ins: assembly where the instrumentation
#                 calls the hook before the function saves anything, C++ where the compiler
#                 calls it as an ordinary function (the default)
#   PROTECTION_FLAGS
#                 the compiler's flags that mark the objects for control-flow protection, so
#                 that a program built hardened keeps its protection
#   PROTECTION    the control-flow protection notes that each object then carries
#   PORTABLE_WRONG
#                 why the portable form breaks the contract there, if it does
#   PROFILING_FLAGS
#                 compile flags that the profiling archive needs there besides -pg
#   PROFILING_DATA
#                 data sections that its -pg code adds to the profiling archive, as
#                 SECTION=SIZE (readelf's hexadecimal), which nothing references
#   STATUS_FLAGS  compile flags that the status test needs there, so that its own arithmetic
#                 follows the rounding mode set, as the C library's does
#   NEEDED        the shared library's NEEDED entries: what gives atan2f (default libm.so.6)
#   PROGRAM_NEEDED
#                 what a C program linked with an archive and -lm needs (default libc.so.6
#                 libm.so.6)
#   LIBC_PACKAGE  the Debian package of its C library, which libcargf1 depends on (default libc6)
#   RELRO         whether GNU ld gives the shared library a RELRO segment there (default yes)
#   WRITABLE_CODE how many of the shared library's segments are writable and executable
#                 (default 0): only the one holding a PLT that the dynamic loader writes
#   HELPERS_DEFINED, HELPERS_NEEDED
#                 symbols that the compiler or the linker adds, each allowed for its reason
#   BUDGET        most instructions of cargf, up to the one that leaves it (a landing pad
#                 not counted), in the optimized shared library and static archive
#   LANDING       extended regular expression of the landing pad ("^$": none)
#   ALLOWED       extended regular expression of the instructions that its ABI needs, as
#                 objdump prints them ("mnemonic operands")
#   LAST          extended regular expression of the instruction that leaves cargf
#   DELAY_SLOT    yes where the instruction after the last one runs with it
#   CODE_NAMES    symbols other than atan2f that the object's code may name
#   FUNCTION_DESCRIPTORS
#                 yes where a function's symbol names its descriptor in .opd (the address
#                 of its code and its TOC), not its code, as in ELFv1 (default no): the
#                 binary check holds cargf to one descriptor there, and the budget counts
#                 the code that the descriptor points to
#   CLANG_FLAGS   flags that clang needs to build programs as the target's GCC does
#   CLANG_WRONG_ABI
#                 why clang passes a float complex otherwise than the target's GCC, where it
#                 is known to (default none): its programs are built and linked, not run
#   RELOCATION    extended regular expression of the relocation types that objdump prints in
#                 the object's code (default R_[A-Z0-9_]+)
#   FIGURE        the instruction figure, for the documentation
#   RUNS          what runs there, for the documentation
#
# Targets other than Debian's (Windows, through MinGW-w64) say how they are built and what
# their binaries are, where Debian's take the defaults:
#   SYSTEM        CMAKE_SYSTEM_NAME for it (default Linux); only Linux targets are ever taken
#                 for the machine's own by native detection
#   TOOLCHAIN     its toolchain file, in cmake/toolchains (default debian-cross.cmake)
#   COMPILER      gcc (TRIPLET-gcc and TRIPLET-g++, the default) or clang
#   COMPILER_TARGET
#                 clang's --target, where COMPILER is clang
#   DEBIAN_PACKAGES
#                 the Debian packages of its toolchain and emulator, for .ci/install-debian-packages
#                 (default gcc-TRIPLET g++-TRIPLET, and qemu-user for every cross target)
#   PACKAGE_GENERATOR
#                 what CPack makes of the install tree (default DEB; ZIP for Windows)
#   INSTALL_PREFIX
#                 the install prefix of its preset (default /usr, where Debian's packages lie)
#   SYMBOL_PREFIX what the target's assembler names put before a C name (__USER_LABEL_PREFIX__)
#   DLL_NAME      the DLL's file name, which a program's import table records (Windows)
#   DLL_CHARACTERISTICS
#                 the DLL's characteristics, as objdump -p lists them, in its order
#   DLL_IMPORTS   the DLLs that the DLL imports (default none)
#   SHARED_SEAM   why no program's stand-in atan2f can take the place of the one that the
#                 shared library calls, if none can (the stand_ins test says so, and checks
#                 that the stand-ins are then never called)
#   UNROUNDED_RESULT
#                 why a float result reaches the caller unrounded, if it does: the examples'
#                 values, printed as doubles, then show more digits, and are not compared
#   CLANG_CXX_HEADER
#                 why the C++ header test from clang++ does not apply there, if it does not
#   LTO_STAND_IN_UNSEEN
#                 why a stand-in atan2f cannot be seen in a program built with link-time
#                 optimization there, if it cannot: stand_ins_lto then says so, not run

set(cargf_target_keys LIKE TRIPLET MULTIARCH PROCESSOR EMULATOR NOT_RUN CXX_HEADERS_ONLY C_LIBRARY BY_PROCESSOR
  POINTER_BYTES PRESET TOOLCHAIN DESCRIPTION ARRIVES HOOK NO_PROFILER HOOK_STAND_IN
  PROTECTION_FLAGS PROTECTION PORTABLE_WRONG PROFILING_FLAGS PROFILING_DATA STATUS_FLAGS NEEDED
  PROGRAM_NEEDED LIBC_PACKAGE RELRO WRITABLE_CODE HELPERS_DEFINED HELPERS_NEEDED BUDGET LANDING
  ALLOWED LAST DELAY_SLOT CODE_NAMES FUNCTION_DESCRIPTORS CLANG_FLAGS CLANG_WRONG_ABI RELOCATION
  FIGURE RUNS
  SYSTEM COMPILER COMPILER_TARGET DEBIAN_PACKAGES PACKAGE_GENERATOR INSTALL_PREFIX
  SYMBOL_PREFIX DLL_NAME DLL_CHARACTERISTICS DLL_IMPORTS SHARED_SEAM UNROUNDED_RESULT
  CLANG_CXX_HEADER LTO_STAND_IN_UNSEEN)

# The table is read by the toolchain file too, and then again: it starts afresh each time.
set(cargf_targets "")

# cargf_target(NAME KEY VALUE...): one target's facts, as cargf_target_NAME_KEY.
function(cargf_target name)
  set(lists PROTECTION_FLAGS PROFILING_FLAGS PROFILING_DATA STATUS_FLAGS NEEDED PROGRAM_NEEDED
    HELPERS_DEFINED HELPERS_NEEDED CODE_NAMES CLANG_FLAGS DEBIAN_PACKAGES DLL_CHARACTERISTICS
    DLL_IMPORTS)
  list(REMOVE_ITEM cargf_target_keys ${lists})
  cmake_parse_arguments(PARSE_ARGV 1 fact "" "${cargf_target_keys}" "${lists}")
  if(fact_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "cargf: target ${name}: unknown facts ${fact_UNPARSED_ARGUMENTS}")
  endif()
  # A target LIKE an earlier one takes from it every fact that it does not state, but those
  # that name the earlier one itself.
  if(fact_LIKE)
    if(NOT fact_LIKE IN_LIST cargf_targets)
      message(FATAL_ERROR "cargf: target ${name} is LIKE ${fact_LIKE}, which no earlier block is")
    endif()
    foreach(key IN LISTS cargf_target_keys lists)
      if(NOT DEFINED fact_${key} AND NOT key MATCHES "^(LIKE|MULTIARCH|DESCRIPTION|DEBIAN_PACKAGES)$")
        set(fact_${key} "${cargf_target_${fact_LIKE}_${key}}")
      endif()
    endforeach()
  endif()
  # The defaults, for facts that most targets share.
  set(defaults HOOK_STAND_IN stand_in_hook.cpp RELRO yes WRITABLE_CODE 0 LANDING "^$" DELAY_SLOT no
    EMULATOR - FUNCTION_DESCRIPTORS no C_LIBRARY glibc BY_PROCESSOR yes PRESET cross
    NEEDED libm.so.6 LIBC_PACKAGE libc6 RELOCATION "R_[A-Z0-9_]+" SYSTEM Linux
    TOOLCHAIN debian-cross.cmake COMPILER gcc PACKAGE_GENERATOR DEB INSTALL_PREFIX /usr)
  while(defaults)
    list(POP_FRONT defaults key value)
    if(NOT DEFINED fact_${key})
      set(fact_${key} "${value}")
    endif()
  endwhile()
  if(NOT DEFINED fact_PROGRAM_NEEDED)
    set(fact_PROGRAM_NEEDED libc.so.6 libm.so.6)
  endif()
  if(NOT DEFINED fact_DEBIAN_PACKAGES)
    # Debian's package names write a triplet's underscores as hyphens (gcc-x86-64-linux-gnux32).
    string(REPLACE "_" "-" package_triplet "${fact_TRIPLET}")
    set(fact_DEBIAN_PACKAGES gcc-${package_triplet} g++-${package_triplet})
  endif()
  foreach(key IN LISTS cargf_target_keys lists)
    set(cargf_target_${name}_${key} "${fact_${key}}" PARENT_SCOPE)
  endforeach()
  set(cargf_targets ${cargf_targets} ${name} PARENT_SCOPE)
endfunction()

cargf_target(amd64
  TRIPLET x86_64-linux-gnu  MULTIARCH x86_64-linux-gnu  PROCESSOR x86_64  POINTER_BYTES 8
  DESCRIPTION "64-bit x86, natively"
  ARRIVES "packed in `xmm0`"
  HOOK mcount  HOOK_STAND_IN stand_in_hook_x86_64.S
  PROTECTION_FLAGS -fcf-protection=full  PROTECTION "x86 feature: IBT, SHSTK"
  HELPERS_NEEDED _GLOBAL_OFFSET_TABLE_
  # the parts packed in xmm0; atan2f's address in the GOT
  BUDGET 5  LANDING [=[^endbr64$]=]  LAST [=[^jmp ]=]
  ALLOWED [=[^[a-z0-9]+ (\$0x[0-9a-f]+,)?%xmm[0-9]+,%xmm[0-9]+$|^jmp \*0x[0-9a-f]+\(%rip\)$]=]
  CODE_NAMES _GLOBAL_OFFSET_TABLE_
  FIGURE "3 + `endbr64` (Clang 5)"
  RUNS "everything, natively")

cargf_target(arm64
  TRIPLET aarch64-linux-gnu  MULTIARCH aarch64-linux-gnu  PROCESSOR aarch64  EMULATOR qemu-aarch64
  DESCRIPTION "64-bit Arm"
  ARRIVES "`s0`, `s1`"
  HOOK _mcount
  PROTECTION_FLAGS -mbranch-protection=standard  PROTECTION "AArch64 feature: BTI, PAC"
  # the parts in s0 and s1; atan2f's address loaded from the GOT (GCC 11 finds its page in
  # x0, GCC 12 in x16)
  BUDGET 6  LANDING [=[^bti c$]=]  LAST [=[^br ]=]
  ALLOWED [=[^fmov s[0-9]+, s[0-9]+$|^adrp x(0|16), |^ldr x16, \[x(0|16)(, #[0-9]+)?\]$|^br x16$]=]
  FIGURE "6 + `bti c`"
  RUNS "the test programs (qemu), the binary, budget and package checks")

cargf_target(armhf
  TRIPLET arm-linux-gnueabihf  MULTIARCH arm-linux-gnueabihf  PROCESSOR arm  EMULATOR qemu-arm
  DESCRIPTION "32-bit Arm, hard-float (VFP)"
  ARRIVES "`s0`, `s1`"
  HOOK __gnu_mcount_nc  HOOK_STAND_IN stand_in_hook_arm.S
  # the parts in s0 and s1
  BUDGET 4  LAST [=[^b(\.w)? ]=]
  ALLOWED [=[^vmov(\.f32)? s[0-9]+, s[0-9]+$|^b(\.w)? ]=]
  FIGURE 4
  RUNS "the same (qemu)")

cargf_target(armel
  TRIPLET arm-linux-gnueabi  MULTIARCH arm-linux-gnueabi  PROCESSOR arm  EMULATOR qemu-arm
  DESCRIPTION "32-bit Arm, soft-float"
  ARRIVES "`r0`, `r1` (soft-float)"
  HOOK __gnu_mcount_nc  HOOK_STAND_IN stand_in_hook_arm.S
  # the parts in r0 and r1
  BUDGET 4  LAST [=[^b ]=]
  ALLOWED [=[^mov r[0-9], r[0-9]$|^b ]=]
  FIGURE 4
  RUNS "the same (qemu); no flags, nearest rounding only")

# The tests run on the host's own processor where the kernel allows (cmake/toolchains/
# debian-cross.cmake): qemu-i386 7.2 hangs in pthread_create and now and then returns wrong
# x87 results after the profiler hook.
cargf_target(i386
  TRIPLET i686-linux-gnu  MULTIARCH i386-linux-gnu  PROCESSOR i686  EMULATOR qemu-i386
  DESCRIPTION "32-bit x86"
  ARRIVES "on the stack"
  HOOK mcount
  PORTABLE_WRONG "a float copied through the x87 stack is quieted if it is a signalling NaN"
  UNROUNDED_RESULT "glibc's x87 atan2f leaves its result in st0 unrounded to float, and cargf returns it so"
  # i386 code finds its GOT through a call to a thunk that GCC emits beside each object as
  # a hidden function (local once linked), and names the GOT by _GLOBAL_OFFSET_TABLE_.
  HELPERS_DEFINED __x86.get_pc_thunk.ax __x86.get_pc_thunk.bx  HELPERS_NEEDED _GLOBAL_OFFSET_TABLE_
  # the parts on the stack, swapped in place; the GOT found through the pc thunk
  BUDGET 7  LAST [=[^jmp ]=]
  ALLOWED [=[^call [0-9a-f]+ <(cargf\+0x1|__x86\.get_pc_thunk\.[a-z]+)>$|^add \$0x[0-9a-f]+,%e[a-d]x$|^mov 0x[48]\(%esp\),%e[a-d]x$|^mov %e[a-d]x,0x[48]\(%esp\)$|^jmp \*0x[0-9a-f]+\(%e[a-d]x\)$]=]
  CODE_NAMES __x86.get_pc_thunk.ax _GLOBAL_OFFSET_TABLE_
  FIGURE "7 + 2 in the pc thunk"
  RUNS "the same, on the host's own processor")

cargf_target(ppc64el
  TRIPLET powerpc64le-linux-gnu  MULTIARCH powerpc64le-linux-gnu  PROCESSOR ppc64le  EMULATOR qemu-ppc64le
  DESCRIPTION "64-bit POWER, little-endian"
  ARRIVES "`f1`, `f2`"
  HOOK _mcount
  # ppc64 code names its TOC by .TOC., which the linker defines.
  HELPERS_NEEDED .TOC.
  # the parts in f1 and f2; no tail jump into another module, whose return would leave the
  # caller with the wrong TOC: so the TOC, a frame, the call and the return
  BUDGET 18  LAST [=[^blr$]=]
  ALLOWED [=[^addis r2,r12,|^addi r2,r2,|^mflr r0$|^std r0,16\(r1\)$|^stdu r1,-32\(r1\)$|^std r2,24\(r1\)$|^fmr f[0-9]+,f[0-9]+$|^addis r12,r2,|^ld r12,-?[0-9]+\(r12\)$|^mtctr r12$|^bctrl$|^ld r2,24\(r1\)$|^addi r1,r1,32$|^ld r0,16\(r1\)$|^mtlr r0$|^blr$]=]
  CODE_NAMES .TOC.
  FIGURE "18 (no tail call)"
  RUNS "the same (qemu)")

cargf_target(s390x
  TRIPLET s390x-linux-gnu  MULTIARCH s390x-linux-gnu  PROCESSOR s390x  EMULATOR qemu-s390x
  DESCRIPTION "IBM Z"
  ARRIVES "by reference, `r2`"
  HOOK _mcount  HOOK_STAND_IN stand_in_hook_s390x.S
  # z passed by reference: the parts loaded from it
  BUDGET 3  LAST [=[^jg ]=]
  ALLOWED [=[^le %f[02],[04]\(%r2\)$|^jg ]=]
  FIGURE 3
  RUNS "the same (qemu)")

# qemu's default MIPS64 processor ignores writes to the floating-point control register.
cargf_target(mips64el
  TRIPLET mips64el-linux-gnuabi64  MULTIARCH mips64el-linux-gnuabi64  PROCESSOR mips64
  EMULATOR "qemu-mips64el -cpu MIPS64R2-generic"
  DESCRIPTION "64-bit MIPS, little-endian (n64)"
  ARRIVES "`$f12`, `$f13`"
  HOOK _mcount  HOOK_STAND_IN stand_in_hook_mips64.S
  # GNU ld makes no RELRO segment for MIPS, whose dynamic loader writes the GOT in place.
  RELRO no
  # the parts in $f12 and $f13; GCC makes no tail jump from n64 PIC code, which must hand the
  # callee its own $gp: so a frame for $gp and $ra, the call and the return
  BUDGET 15  LAST [=[^jr ra$]=]  DELAY_SLOT yes
  ALLOWED [=[^daddiu sp,sp,-?16$|^sd (gp|ra),[08]\(sp\)$|^ld (gp|ra),[08]\(sp\)$|^lui gp,|^daddu gp,gp,t9$|^daddiu gp,gp,|^ld t9,-?[0-9]+\(gp\)$|^mfc1 v0,\$f1[23]$|^mtc1 v0,\$f1[23]$|^mov\.s \$f1[23],\$f1[23]$|^jalr t9$|^jr ra$]=]
  CODE_NAMES cargf
  FIGURE "15 (no tail call)"
  RUNS "the same (qemu)")

cargf_target(riscv64
  TRIPLET riscv64-linux-gnu  MULTIARCH riscv64-linux-gnu  PROCESSOR riscv64  EMULATOR qemu-riscv64
  DESCRIPTION "64-bit RISC-V"
  ARRIVES "`fa0`, `fa1`"
  HOOK _mcount
  # the parts in fa0 and fa1
  BUDGET 5  LAST [=[^(jr t1|j )]=]
  ALLOWED [=[^fmv\.(s|x\.w|w\.x) [a-z0-9]+,[a-z0-9]+$|^auipc t1,|^jr t1$|^j ]=]
  FIGURE 5
  RUNS "the same (qemu)")

cargf_target(sparc64
  TRIPLET sparc64-linux-gnu  MULTIARCH sparc64-linux-gnu  PROCESSOR sparc64  EMULATOR qemu-sparc64
  DESCRIPTION "64-bit SPARC"
  ARRIVES "`%f0`, `%f1`"
  HOOK _mcount
  # Its dynamic loader writes branches into the PLT's code, binding now or not.
  WRITABLE_CODE 1
  # the parts in %f0 and %f1, atan2f's in %f1 and %f3; a register window for the call, given
  # back in its delay slot, so that atan2f returns straight to cargf's caller (the linker makes
  # the call a branch, which leaves the return address alone)
  BUDGET 4  LAST [=[^(call|b) ]=]  DELAY_SLOT yes
  ALLOWED [=[^save %sp, -[0-9]+, %sp$|^fmovs %f[0-9]+, %f[0-9]+$|^(call|b) [0-9a-f]+ <(cargf\+0x[0-9a-f]+|atan2f@plt)>$|^restore$]=]
  FIGURE 4
  RUNS "the same (qemu)")

cargf_target(m68k
  TRIPLET m68k-linux-gnu  MULTIARCH m68k-linux-gnu  PROCESSOR m68k  EMULATOR qemu-m68k
  DESCRIPTION "Motorola 68020 and later, with a 68881 floating-point unit"
  ARRIVES "on the stack"
  UNROUNDED_RESULT "glibc's atan2f leaves its result in the 68881's fp0 unrounded to float, and cargf returns it so"
  HOOK _mcount
  # Its _mcount finds the call's origin through the instrumented function's frame pointer:
  # without a frame, it reads the caller's %a6, which optimized code uses as it likes.
  PROFILING_FLAGS -fno-omit-frame-pointer
  # the parts on the stack, swapped in place as words, never through the FPU
  BUDGET 4  LAST [=[^bra]=]
  ALLOWED [=[^movel %sp@\([48]\),%d[01]$|^movel %sp@\([48]\),%sp@\([48]\)$|^movel %d[01],%sp@\([48]\)$|^bra[lw]? ]=]
  FIGURE 4
  RUNS "the same (qemu); no flags (qemu keeps none); clang++ not tried (no 68881 ABI)")

cargf_target(hppa
  TRIPLET hppa-linux-gnu  MULTIARCH hppa-linux-gnu  PROCESSOR parisc  EMULATOR qemu-hppa
  DESCRIPTION "PA-RISC, 32-bit"
  ARRIVES "`r25`, `r26`"
  HOOK _mcount
  # Its PLT holds the descriptors beside the code that reads them.
  WRITABLE_CODE 1
  # the parts in r25 (real) and r26; PA-RISC moves no word between general and floating-point
  # registers but through memory, so both are stored in a frame and loaded into fr5 and fr4.
  # GCC makes no tail call from 32-bit PIC code into another module: so a frame, with the
  # return pointer, r4 and the PIC register r19 saved, the call and the return. The call goes
  # to the linker's import stub, which has no symbol (objdump names it after the nearest).
  BUDGET 13  LAST [=[^bv r0\(rp\)$]=]  DELAY_SLOT yes
  ALLOWED [=[^stw (rp|r19),-(14|20)\(sp\)$|^stw,ma r4,[0-9a-f]+\(sp\)$|^stw r2[56],-[0-9a-f]+\(sp\)$|^ldo -[0-9a-f]+\(sp\),ret0$|^fldw 0\(ret0\),fr[45]$|^b,l [0-9a-f]+ <(cargf|CARGF_1\.0)\+0x[0-9a-f]+>,rp$|^ldw -[0-9a-f]+\(sp\),rp$|^bv r0\(rp\)$|^ldw,mb -[0-9a-f]+\(sp\),r4$]=]
  FIGURE "13 (no tail call) + 5 in the import stub"
  RUNS "the same (qemu); clang++ not tried (no hppa target)")

# 32-bit MIPS: like mips64el, GNU ld makes it no RELRO segment, and it has the legacy NaN
# encoding; qemu's default 32-bit processor honours every rounding mode and keeps the flags.
cargf_target(mipsel
  TRIPLET mipsel-linux-gnu  MULTIARCH mipsel-linux-gnu  PROCESSOR mips  EMULATOR qemu-mipsel
  DESCRIPTION "32-bit MIPS, little-endian (o32)"
  ARRIVES "`$a0`, `$a1` (o32: integer registers)"
  HOOK _mcount  HOOK_STAND_IN stand_in_hook_mips32.S
  RELRO no
  # o32 code computes its GOT pointer from _gp_disp, which the linker resolves at each use.
  HELPERS_NEEDED _gp_disp
  # the parts in $a0 and $a1, moved into atan2f's $f14 and $f12; o32 PIC code finds the GOT
  # through its own $gp, which it computes from _gp_disp and its own address in $t9
  BUDGET 7  LAST [=[^jr t9$]=]  DELAY_SLOT yes
  ALLOWED [=[^lui gp,|^addiu gp,gp,|^addu gp,gp,t9$|^mtc1 a[01],\$f1[24]$|^lw t9,-?[0-9]+\(gp\)$|^jr t9$]=]
  CODE_NAMES _gp_disp
  FIGURE "7 (3 compute `$gp`)"
  RUNS "the same (qemu)")

cargf_target(powerpc
  TRIPLET powerpc-linux-gnu  MULTIARCH powerpc-linux-gnu  PROCESSOR ppc  EMULATOR qemu-ppc
  DESCRIPTION "32-bit PowerPC, big-endian (a Debian port)"
  ARRIVES "`r3`, `r4` (integer registers)"
  HOOK _mcount  HOOK_STAND_IN stand_in_hook_ppc32.S
  # the parts in r3 and r4, which reach atan2f's f2 and f1 only through memory (no moves
  # between the register files before POWER8), so a frame; r30 pointed at the object's .got2,
  # where atan2f's address is; and no tail jump, since r30 must be the caller's again when it
  # returns: so the call and the return
  BUDGET 21  LAST [=[^blr$]=]
  ALLOWED [=[^stwu r1,-32\(r1\)$|^mflr r(0|30)$|^bcl 20,4\*cr7\+so,|^stw r[34],(8|12)\(r1\)$|^stw r30,24\(r1\)$|^stw r0,36\(r1\)$|^addis r30,r30,|^addi r30,r30,|^addis r11,r30,|^lwz r11,-?[0-9]+\(r11\)$|^lfs f[12],(8|12)\(r1\)$|^mtctr r11$|^bctrl$|^lwz r0,36\(r1\)$|^lwz r30,24\(r1\)$|^addi r1,r1,32$|^mtlr r0$|^blr$]=]
  CODE_NAMES .got2
  # Debian's GCC makes secure-PLT code, clang 14 BSS-PLT code by default; one BSS-PLT object
  # makes the whole program BSS-PLT, where the library's calls through the GOT (-fno-plt)
  # have no place.
  CLANG_FLAGS -msecure-plt
  CLANG_WRONG_ABI "clang 14 passes a float complex by reference in r3, GCC (and so the C library and this library) in r3 and r4 (LLVM issue 56023)"
  FIGURE "21 (no tail call)"
  RUNS "the same (qemu), the rounding mode read from arithmetic (qemu rejects glibc's `mffsl`); clang++'s test built and linked, not run: clang 14 passes a `float complex` otherwise")

cargf_target(ppc64
  TRIPLET powerpc64-linux-gnu  MULTIARCH powerpc64-linux-gnu  PROCESSOR ppc64  EMULATOR qemu-ppc64
  DESCRIPTION "64-bit POWER, big-endian, ELFv1 (a Debian port)"
  ARRIVES "`f1`, `f2`"
  HOOK _mcount
  FUNCTION_DESCRIPTORS yes
  # ELFv1: the parts in f1 and f2, swapped through f0; atan2f reached through its descriptor,
  # whose address is in the object's TOC (the linker turns the TOC's high half into a nop
  # where it is 0), and as on ppc64el no tail jump: so the TOC kept, a frame, the call and
  # the return. In an object the code names the TOC, whose entry names atan2f.
  BUDGET 18  LAST [=[^blr$]=]
  ALLOWED [=[^mflr r0$|^fmr f[012],f[012]$|^addis r9,r2,|^nop$|^ld r9,-?[0-9]+\(r(2|9)\)$|^std r0,16\(r1\)$|^stdu r1,-112\(r1\)$|^std r2,40\(r1\)$|^ld r10,0\(r9\)$|^mtctr r10$|^ld r2,8\(r9\)$|^bctrl$|^ld r2,40\(r1\)$|^addi r1,r1,112$|^ld r0,16\(r1\)$|^mtlr r0$|^blr$]=]
  CODE_NAMES .toc
  FIGURE "18 (no tail call)"
  RUNS "the same (qemu)")
# Static programs crash in qemu-alpha 7.2: the test programs link the C library dynamically,
# as they do everywhere.
cargf_target(alpha
  TRIPLET alpha-linux-gnu  MULTIARCH alpha-linux-gnu  PROCESSOR alpha  EMULATOR qemu-alpha
  DESCRIPTION "DEC Alpha"
  ARRIVES "`$f16`, `$f17`"
  HOOK _mcount
  # The -pg call comes right after cargf sets up its $gp, before anything is saved, and $27
  # still holds cargf's address, not the hook's: a C++ hook would load the wrong $gp.
  HOOK_STAND_IN stand_in_hook_alpha.S
  # GCC encodes round-to-nearest in each instruction unless told to read the mode from the
  # control register, as the C library's atan2f does; the library itself does no arithmetic.
  STATUS_FLAGS -mfp-rounding-mode=d
  # Alpha's C library carries a minor number of its own, and a package name to match.
  NEEDED libm.so.6.1  PROGRAM_NEEDED libc.so.6.1 libm.so.6.1  LIBC_PACKAGE libc6.1
  # the parts in $f16 and $f17; GCC makes no tail jump to another module's function, whose $gp
  # may differ: so $gp from $t12, a frame for $ra, the call, $gp again and the return.
  # objdump names Alpha's relocations without R_ALPHA_; GPDISP and LITUSE name .text, where
  # the instruction paired with theirs lies.
  BUDGET 14  LAST [=[^ret$]=]
  ALLOWED [=[^ldah gp,[0-9]+\((t12|ra)\)$|^lda gp,-?[0-9]+\(gp\)$|^lda sp,-?16\(sp\)$|^stq ra,0\(sp\)$|^ldq ra,0\(sp\)$|^fmov \$f1[067],\$f1[067]$|^ldq t12,-?[0-9]+\(gp\)$|^jsr ra,\(t12\),|^ret$]=]
  RELOCATION [=[(GPDISP|ELF_LITERAL|LITUSE|HINT)]=]  CODE_NAMES .text
  FIGURE "14 (no tail call)"
  RUNS "the same (qemu); clang++ not tried (no Alpha target)")

cargf_target(sh4
  TRIPLET sh4-linux-gnu  MULTIARCH sh4-linux-gnu  PROCESSOR sh4
  NOT_RUN "qemu-sh4 7.2 cannot run glibc programs here (static ones spin in __libc_start_main, dynamic ones crash in ld.so)"
  DESCRIPTION "SuperH SH-4, little-endian"
  ARRIVES "`fr4`, `fr5`"
  HOOK mcount
  # The -pg call comes first thing, before the function saves pr or its arguments.
  HOOK_STAND_IN stand_in_hook_sh4.S
  # GCC's SH -pg code adds a 4-byte word of .data to each function (.LP0, for an older mcount),
  # which nothing references.
  PROFILING_DATA .data=000004
  # SuperH code names its GOT by _GLOBAL_OFFSET_TABLE_, which the linker defines.
  HELPERS_NEEDED _GLOBAL_OFFSET_TABLE_
  # the parts in fr4 and fr5, already where atan2f takes them; the SH port has no -fno-plt:
  # atan2f through its PLT entry, which needs the GOT in r12, so a frame for r12 and pr, the
  # call (pc-relative, from the literal pool) and the return. The literal pool that follows
  # holds the offsets, and its relocations name atan2f and the GOT.
  BUDGET 11  LAST [=[^rts$]=]  DELAY_SLOT yes
  ALLOWED [=[^mov\.l [0-9a-f]+ <cargf\+0x[0-9a-f]+>,r(1|12)( ! .*)?$|^mova [0-9a-f]+ <cargf\+0x[0-9a-f]+>,r0$|^mov\.l r12,@-r15$|^sts\.l pr,@-r15$|^add r0,r12$|^bsrf r1$|^nop$|^lds\.l @r15\+,pr$|^rts$|^mov\.l @r15\+,r12$]=]
  CODE_NAMES _GLOBAL_OFFSET_TABLE_
  FIGURE "11 (no tail call)"
  RUNS "built and checked, not run (qemu-sh4 7.2 runs no glibc program); clang++ not tried (no SuperH target)")

# amd64's processor and code, with 4-byte pointers: told apart by its multiarch directory.
cargf_target(x32  LIKE amd64
  TRIPLET x86_64-linux-gnux32  MULTIARCH x86_64-linux-gnux32  BY_PROCESSOR no  POINTER_BYTES 4
  NOT_RUN "this kernel runs no x32 programs (exec: Exec format error), and qemu-user has no x32 mode"
  DESCRIPTION "64-bit x86 with 32-bit pointers (x32)"
  ARRIVES "packed in `xmm0`, as on amd64"
  # amd64's code, and so its budget: the GOT's entries are 8 bytes on x32 too.
  FIGURE "3 + `endbr64`"
  RUNS "built and checked, not run (this kernel runs no x32 programs)")

# amd64 with musl's C library instead of glibc (Debian: musl-tools), on this machine: the
# x86-64 binutils (its TRIPLET's), musl-gcc for C and g++ with musl-gcc's specs for the
# library; known by the directory of musl's libraries, never by the processor.
cargf_target(musl  LIKE amd64
  MULTIARCH x86_64-linux-musl  BY_PROCESSOR no
  C_LIBRARY musl  PRESET native-toolchain  TOOLCHAIN musl.cmake
  CXX_HEADERS_ONLY "musl-tools gives C alone: there is no C++ library for musl here"
  DESCRIPTION "64-bit x86 with musl's C library"
  ARRIVES "packed in `xmm0`, as on amd64"
  HOOK -  NO_PROFILER "musl's C library has no profiler hook (mcount) and no gcrt1.o"
  # musl's libm is empty: its libc gives atan2f, and everything else.
  NEEDED libc.so  PROGRAM_NEEDED libc.so
  FIGURE "3 + `endbr64`"
  RUNS "everything natively but the C++ header test (no C++ library for musl here), the profiling archive (no hook) and Debian packages")

# Windows through MinGW-w64 (Debian's g++-mingw-w64-*, GCC 12), its programs run under wine
# 8.0. MinGW-w64's own atan2f (libmingwex, linked statically: its libm is an empty stub) is x87
# code on both: it quiets a signalling NaN and raises invalid itself, so that only the stand-in
# atan2f can show the bits that cargf passes; and a DLL links it into itself.
set(cargf_windows_lto_seam "MinGW-w64's <complex.h> declares cargf const, a function that touches no memory: a program's link-time optimization may then move its calls past the reads of what a stand-in atan2f records")
set(cargf_windows_seam "the DLL binds atan2f when it is linked, to MinGW-w64's, inside itself: no program's atan2f can stand in for it (the archives, which hold the same code, are checked at the seam)")
cargf_target(windows-x64
  SYSTEM Windows  TOOLCHAIN mingw-w64.cmake
  TRIPLET x86_64-w64-mingw32  MULTIARCH -  PROCESSOR x86_64  EMULATOR wine
  DESCRIPTION "Windows x64, MinGW-w64 GCC"
  DEBIAN_PACKAGES gcc-mingw-w64-x86-64-win32 g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64 wine wine64 zip unzip
  ARRIVES "`rcx`, as one 8-byte word"
  # Called at the function's entry, before anything is saved.
  HOOK __fentry__  HOOK_STAND_IN stand_in_hook_x86_64.S
  PACKAGE_GENERATOR ZIP  INSTALL_PREFIX [=[${sourceDir}/install/${presetName}]=]
  RELOCATION [=[IMAGE_REL_[A-Z0-9_]+]=]
  DLL_NAME libcargf-1.dll  DLL_CHARACTERISTICS HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT
  SHARED_SEAM "${cargf_windows_seam}"  LTO_STAND_IN_UNSEEN "${cargf_windows_lto_seam}"
  CLANG_CXX_HEADER "clang++ builds this whole suite for Windows x64: the windows-x64-clang preset"
  # the parts as one word in rcx, split into xmm1 and xmm0; atan2f linked in, reached directly
  BUDGET 4  LAST [=[^jmp ]=]
  ALLOWED [=[^movd %ecx,%xmm[01]$|^shr \$0x20,%rcx$|^jmp [0-9a-f]+ <(atan2f|cargf\+0x[0-9a-f]+)>$]=]
  FIGURE 4
  RUNS "the test programs, gprof and the install tree's examples (wine); the binary, budget and ZIP checks; no stand-in `atan2f` for the DLL, which links its own")

cargf_target(windows-x64-clang  LIKE windows-x64
  MULTIARCH -  COMPILER clang  COMPILER_TARGET x86_64-w64-windows-gnu
  DESCRIPTION "Windows x64, Clang on the MinGW-w64 sysroot"
  DEBIAN_PACKAGES gcc-mingw-w64-x86-64-win32 g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64 clang wine wine64 zip unzip
  # Clang's -pg calls mcount, which MinGW-w64's libgmon does not define; with -mfentry it
  # calls __fentry__, as GCC does.
  PROFILING_FLAGS -mfentry
  # the same code as GCC's, and so the same budget
  FIGURE "4 (the same code as GCC's)"
  RUNS "the same (wine), built by Clang")

cargf_target(windows-x86
  SYSTEM Windows  TOOLCHAIN mingw-w64.cmake
  TRIPLET i686-w64-mingw32  MULTIARCH -  PROCESSOR i686  EMULATOR wine
  DESCRIPTION "Windows x86, MinGW-w64 GCC"
  DEBIAN_PACKAGES gcc-mingw-w64-i686-win32 g++-mingw-w64-i686-win32 binutils-mingw-w64-i686 wine wine32:i386 zip unzip
  ARRIVES "on the stack"
  # C names take a "_" there: the instrumentation's _mcount is what C calls mcount. GCC calls
  # it after the frame is set up, as an ordinary function: the stand-in is C++.
  HOOK _mcount  SYMBOL_PREFIX _
  PORTABLE_WRONG "a float copied through the x87 stack is quieted if it is a signalling NaN"
  PACKAGE_GENERATOR ZIP  INSTALL_PREFIX [=[${sourceDir}/install/${presetName}]=]
  RELOCATION [=[(DISP32|dir32)]=]
  DLL_NAME libcargf-1.dll  DLL_CHARACTERISTICS DYNAMIC_BASE NX_COMPAT
  SHARED_SEAM "${cargf_windows_seam}"  LTO_STAND_IN_UNSEEN "${cargf_windows_lto_seam}"
  UNROUNDED_RESULT "MinGW-w64's x87 atan2f leaves its result in st0 unrounded to float, and cargf returns it so"
  CLANG_CXX_HEADER "no clang is set up for i686-w64-windows-gnu here: Windows x86 is built by GCC alone"
  # the parts on the stack, swapped in place; atan2f linked in, reached directly
  BUDGET 5  LAST [=[^jmp ]=]
  ALLOWED [=[^mov 0x[48]\(%esp\),%e[a-d]x$|^mov %e[a-d]x,0x[48]\(%esp\)$|^jmp [0-9a-f]+ <(_atan2f|_cargf\+0x[0-9a-f]+)>$]=]
  FIGURE 5
  RUNS "the same (wine); no stand-in `atan2f` for the DLL; the examples' calls, not their digits")

# cargf_architecture_facts(NAME PREFIX): PREFIX_KEY for every fact of target NAME, in the
# caller's scope, with PREFIX_emulator as a command list (empty where programs run natively)
# and PREFIX_hook empty where the C library has none.
function(cargf_architecture_facts name prefix)
  if(NOT name IN_LIST cargf_targets)
    message(FATAL_ERROR "cargf: unknown target '${name}'; known: ${cargf_targets}")
  endif()
  foreach(key IN LISTS cargf_target_keys)
    string(TOLOWER ${key} fact)
    set(${prefix}_${fact} "${cargf_target_${name}_${key}}" PARENT_SCOPE)
  endforeach()
  set(emulator "${cargf_target_${name}_EMULATOR}")
  if(emulator STREQUAL "-")
    set(emulator "")
  endif()
  separate_arguments(emulator UNIX_COMMAND "${emulator}")
  set(${prefix}_emulator "${emulator}" PARENT_SCOPE)
  if(cargf_target_${name}_HOOK STREQUAL "-")
    set(${prefix}_hook "" PARENT_SCOPE)
  endif()
endfunction()

# cargf_toolchain_missing(WHAT PACKAGE...): a toolchain file stops, since WHAT is not installed,
# naming the Debian PACKAGEs that give it on one line that a shell takes as it is. (CMakeLists.txt
# reads the project's own toolchain file once before project(), so that this stops there,
# before CMake would go on looking for compilers and report errors of its own.)
function(cargf_toolchain_missing what)
  list(JOIN ARGN " " packages)
  message(FATAL_ERROR "cargf: ${what} not found; install it, as root, with\n"
    "  apt-get install ${packages}\n(.ci/install-debian-packages --cross installs every target's)")
endfunction()

# cargf_toolchain_facts(PREFIX): for a toolchain file, PREFIX_KEY for every fact of the target
# named by CARGF_TARGET, which must be set; CARGF_TARGET is passed on to the checks that CMake
# compiles while it configures, which read the toolchain file again.
macro(cargf_toolchain_facts prefix)
  if(NOT CARGF_TARGET)
    message(FATAL_ERROR "cargf: set CARGF_TARGET to one of: ${cargf_targets}")
  endif()
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CARGF_TARGET)
  cargf_architecture_facts(${CARGF_TARGET} ${prefix})
endmacro()

# cargf_architecture_of(MULTIARCHS PROCESSOR POINTER_BYTES OUT): of the Linux targets (the
# others, Windows, are built only by their toolchain files, and share processors with Linux
# ones), the target whose multiarch
# directory is the first of MULTIARCHS (the compiler's, then the last names of its library
# directories: CMake knows it only for GNU triplets) that one is; failing that (a system
# without multiarch), the one target that its processor identifies (BY_PROCESSOR) whose
# processor is PROCESSOR and whose pointers, where it says, are POINTER_BYTES long; failing
# that, empty.
function(cargf_architecture_of multiarchs processor pointer_bytes out)
  foreach(multiarch IN LISTS multiarchs)
    foreach(name IN LISTS cargf_targets)
      if(cargf_target_${name}_SYSTEM STREQUAL "Linux" AND cargf_target_${name}_MULTIARCH STREQUAL multiarch)
        set(${out} ${name} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(by_processor "")
  foreach(name IN LISTS cargf_targets)
    set(bytes "${cargf_target_${name}_POINTER_BYTES}")
    if(cargf_target_${name}_SYSTEM STREQUAL "Linux" AND cargf_target_${name}_PROCESSOR STREQUAL processor
       AND cargf_target_${name}_BY_PROCESSOR
       AND (bytes STREQUAL "" OR bytes STREQUAL pointer_bytes))
      list(APPEND by_processor ${name})
    endif()
  endforeach()
  list(LENGTH by_processor matches)
  if(matches EQUAL 1)
    set(${out} ${by_processor} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
