# SPDX-License-Identifier: MIT
#
# The table of targets: every target cargf is built and tested for, one block each, and what
# it is, with the reason for each fact beside it. The presets, the toolchain files, the tests,
# the packages CI installs and the documentation's tables all come from here
# (cmake/generate_from_targets.cmake writes those that are files). What the binary and budget
# checks expect of each target's binaries is a table of its own, beside them, keyed by the
# same names: tests/binaries/expectations.cmake. Adding a target is adding a block here, and
# one there.
#
# First the kinds of target, each found from a target's facts; then the keys, each declared
# once, with its kind, its default, the kinds of target it applies to and what it means
# (docs/targets.md's key reference is written from these declarations); then the blocks: the
# targets, and the bases that families of them share; then the functions that the build reads
# the table with. cmake/table.cmake reads both tables, and says how a block takes its bases'
# facts: a block's own value wins over its bases', and a later base wins over an earlier one.
#
#   cmake -DTARGET=NAME -P cmake/show_target.cmake   what a target is, and what its checks expect

include(${CMAKE_CURRENT_LIST_DIR}/table.cmake)
cargf_table(target)

# ---------------------------------------------------------------- the kinds of target

cargf_target_kind(linux WHEN [=[fact_SYSTEM STREQUAL "Linux"]=] DOC
  "Linux (SYSTEM Linux), its libraries in Debian's multiarch directories")
cargf_target_kind(elf-shared-library
  WHEN [=[fact_SYSTEM STREQUAL "Linux" AND fact_NO_SHARED_LIBRARY STREQUAL ""]=] DOC
  "an ELF shared library, which the dynamic loader loads (SYSTEM Linux, no NO_SHARED_LIBRARY)")
cargf_target_kind(debian-packages
  WHEN [=[fact_PACKAGE_GENERATOR STREQUAL "DEB" AND fact_C_LIBRARY STREQUAL "glibc"]=] DOC
  "Debian packages (PACKAGE_GENERATOR DEB, with Debian's C library, glibc)")
cargf_target_kind(windows-dll WHEN [=[fact_SYSTEM STREQUAL "Windows"]=] DOC
  "a Windows DLL, its import library and archives, of PE objects (SYSTEM Windows)")
cargf_target_kind(bare-metal WHEN [=[fact_TOOLCHAIN STREQUAL "bare-metal.cmake"]=] DOC
  "bare metal: archives for a firmware, run under a system emulator (TOOLCHAIN bare-metal.cmake)")
cargf_target_kind(webassembly WHEN [=[fact_PROCESSOR STREQUAL "wasm32"]=] DOC
  "WebAssembly: archives of wasm objects, run under a JavaScript runtime (PROCESSOR wasm32)")
cargf_target_kind(elf
  WHEN [=[NOT fact_SYSTEM STREQUAL "Windows" AND NOT fact_PROCESSOR STREQUAL "wasm32"]=] DOC
  "ELF objects, read by GNU binutils: every target but Windows and WebAssembly")

# cargf_target_key(KEY KIND [DEFAULT VALUE...] [COMPUTED CODE] [EXCLUDES KEY...] [SUMMARY TEXT]
#                  [FOR KIND...] DOC TEXT...): a key of this table (cmake/table.cmake says
# what each part means).
function(cargf_target_key key kind)
  cargf_table_key(target)
endfunction()

# ---------------------------------------------------------------- what it is, how it is built

cargf_target_key(DESCRIPTION value DOC "what it is, for the presets")
cargf_target_key(SYSTEM value DEFAULT Linux DOC
  "`CMAKE_SYSTEM_NAME` for it; only Linux targets are ever taken for the machine's own by native"
  "detection")
cargf_target_key(TRIPLET value DOC
  "GNU triplet of its compiler and binutils (`TRIPLET-gcc`, `TRIPLET-objdump`)")
cargf_target_key(PACKAGE_TRIPLET value FOR linux
  COMPUTED [=[string(REPLACE "_" "-" fact_PACKAGE_TRIPLET "${fact_TRIPLET}")]=]
  DOC "TRIPLET as Debian's package names write it, its underscores as hyphens"
  "(`gcc-x86-64-linux-gnux32`): computed")
cargf_target_key(BINUTILS value
  COMPUTED [=[set(fact_BINUTILS "${fact_TRIPLET}-TOOL")]=]
  DOC "the names of its binutils, TOOL standing for `nm`, `objdump`, `readelf`, `ar` or `ranlib`:"
  "`TRIPLET-TOOL` (computed), or LLVM's (`llvm-TOOL`) where GNU's read none of its objects"
  "(wasm32), which the toolchain file finds in the folder of its compiler's own LLVM")
cargf_target_key(MULTIARCH value FOR linux DOC
  "its Debian multiarch directory, where its libraries install under `/usr`")
cargf_target_key(PROCESSOR value DOC "`CMAKE_SYSTEM_PROCESSOR` for it")
cargf_target_key(POINTER_BYTES value FOR linux DOC
  "where given, the size of its pointers, which native detection by processor requires too")
cargf_target_key(BY_PROCESSOR value DEFAULT yes FOR linux DOC
  "whether, where the compiler names no multiarch directory, its processor alone identifies it"
  "(no where it shares the processor of another)")
cargf_target_key(PRESET value DEFAULT cross DOC
  "the shape of its presets: `cross` (its toolchain file given `CARGF_TARGET`, tests, Debian"
  "packages or a ZIP), `native-toolchain` (TOOLCHAIN on this machine, no packages) or `default`"
  "(the machine's own: CMakePresets.json's `default`, written by hand)")
cargf_target_key(TOOLCHAIN value DEFAULT debian-cross.cmake DOC
  "its toolchain file, in `cmake/toolchains`")
cargf_target_key(COMPILER value DEFAULT gcc DOC
  "`gcc` (`TRIPLET-gcc` and `TRIPLET-g++`) or `clang` (with COMPILER_TARGET)")
cargf_target_key(COMPILER_TARGET value DOC "clang's `--target`, where COMPILER is clang")
cargf_target_key(C_LIBRARY value DEFAULT glibc DOC
  "the C library its programs link with; Debian packages are made only with Debian's, and where"
  "the C library defines a cargf of its own and its users link whole programs statically (musl),"
  "the binary check links the example so and reads the link map; on Windows, its C runtime"
  "(`msvcrt` or `ucrt`), which configure finds the toolchain's headers to be, its ZIP's name says,"
  "and its CMake package holds a consumer's toolchain to")
cargf_target_key(LIBM value COMPUTED [=[set(fact_LIBM "${fact_C_LIBRARY}")]=] DOC
  "whose math library gives its atan2f, for the tests' expectations: its C library's own"
  "(computed), or musl's where the C library takes musl's (wasi-libc)")
cargf_target_key(OTHER_RUNTIME value FOR windows-dll DOC
  "the Windows target of the same processor with the other C runtime (msvcrt or ucrt), whose"
  "toolchain must not find this target's CMake package")
cargf_target_key(PACKAGE_GENERATOR value DEFAULT DEB DOC
  "what CPack makes of the install tree: `none` where the install tree itself is the product,"
  "with no package step (bare metal)")
cargf_target_key(CPU_FLAGS list FOR bare-metal DOC
  "the flags that choose its processor and float ABI, compiling and linking alike, where its"
  "compiler builds for many (bare metal: each is a build of its own, its archives installed"
  "into a prefix of their own)")
cargf_target_key(MEMORY list FOR bare-metal DOC
  "the flash's address and size and the RAM's, in that order, of the board that EMULATOR"
  "models, where the linker script lays the tests' programs out (bare metal: picolibc's, or with"
  "newlib, which has none, the tests' own, `tests/cortex_m_start/cortex_m.ld`; the toolchain file"
  "leaves the board to the tests, `tests/bare_metal_board.cmake`)")
cargf_target_key(NO_SHARED_LIBRARY reason SUMMARY "no shared library" DOC
  "why there is no shared library: configure leaves it out and says why, and the archives are"
  "the product; the tests and checks of the shared library are left out with it")
cargf_target_key(INSTALL_PREFIX value DEFAULT /usr DOC
  "the install prefix of its preset (`/usr`, where Debian's packages lie)")
cargf_target_key(LIBC_PACKAGE value DEFAULT libc6 FOR debian-packages DOC
  "the Debian package of its C library, which libcargf1 depends on")
cargf_target_key(PACKAGES_BESIDE_HOST value DEFAULT no FOR debian-packages DOC
  "yes where its Debian packages are also installed beside the host's own (Multi-Arch: same),"
  "which the test makes from the same source, each architecture's example against its own library")

# ---------------------------------------------------------------- how its programs run here

cargf_target_key(NOT_RUN reason EXCLUDES EMULATOR DOC
  "why nothing here can run its programs: they are built and checked with its binutils, and each"
  "test that would run one says why not")
cargf_target_key(EMULATOR value DOC
  "the command that runs its programs here; none where they run natively")
cargf_target_key(EMULATOR_TIMEOUT value DEFAULT 300 FOR bare-metal webassembly DOC
  "the seconds after which a program under a system emulator (bare metal), which never returns"
  "where its program does not reach its semihosted exit, or under a WebAssembly runtime, is"
  "ended, failed")
cargf_target_key(FIRMWARE_BOARD value FOR bare-metal DOC
  "where the firmware example (`examples/firmware`) has a board of QEMU's for the processor, its"
  "name (the example's FIRMWARE_BOARD): the example's tests build it against the install and run it"
  "there, reading its UART")
cargf_target_key(FIRMWARE_EMULATOR value FOR bare-metal DOC
  "the command that runs the firmware example on FIRMWARE_BOARD, its UART on standard output,"
  "until the firmware stops the board")
cargf_target_key(HOST_PROCESSORS value FOR linux DOC
  "a regular expression of the host processors (`CMAKE_HOST_SYSTEM_PROCESSOR`) that run its"
  "programs themselves, where the kernel allows, through LOADER instead of EMULATOR")
cargf_target_key(LOADER value FOR linux DOC
  "its dynamic loader, below `/usr/TRIPLET`, for HOST_PROCESSORS")
cargf_target_key(NO_EMULATED_THREADS reason SUMMARY "one thread under the emulator"
  FOR linux windows-dll DOC
  "why no program may start threads under EMULATOR: the random inputs then run in one thread there")
cargf_target_key(NO_THREADS reason SUMMARY "no threads" DOC
  "why its programs have no threads at all: the random inputs run in one thread, and the"
  "threaded sweep is not built")
cargf_target_key(DEBIAN_PACKAGES list
  COMPUTED [=[
    set(fact_DEBIAN_PACKAGES gcc-${fact_PACKAGE_TRIPLET} g++-${fact_PACKAGE_TRIPLET})
    if(fact_EMULATOR MATCHES "^qemu-")
      list(APPEND fact_DEBIAN_PACKAGES qemu-user)
    endif()
    if(fact_PACKAGE_GENERATOR STREQUAL "DEB")
      list(APPEND fact_DEBIAN_PACKAGES dpkg-dev file lintian)
    endif()]=]
  DOC "the Debian packages of its toolchain and emulator, which `.ci/install-debian-packages`"
  "installs: computed as `gcc-PACKAGE_TRIPLET g++-PACKAGE_TRIPLET`, `qemu-user` where EMULATOR"
  "is qemu's, and CPack's and the package checks' tools (`dpkg-dev file lintian`) where"
  "PACKAGE_GENERATOR is DEB")

# ---------------------------------------------------------------- the library there

cargf_target_key(ARRIVES value DOC "how a float complex reaches cargf there, for the documentation")
cargf_target_key(NO_PORTABLE reason SUMMARY "the portable form refused" DOC
  "why the portable form breaks the contract there: configure refuses `CARGF_PORTABLE=ON`")
cargf_target_key(PROTECTION_FLAGS list FOR elf DOC
  "the compiler's flags that mark the objects for control-flow protection, so that a program"
  "built hardened keeps its protection (the notes that each object then carries: PROTECTION)")
cargf_target_key(SYMBOL_PREFIX value DOC
  "what the target's assembler names put before a C name (`__USER_LABEL_PREFIX__`)")
cargf_target_key(NO_PROFILER reason SUMMARY "no profiling archive"
  EXCLUDES HOOK DOC
  "why there is no profiling archive, where the C library has no profiler hook: configure leaves"
  "it out, and stops if `CARGF_PROFILING=ON` asks for it")
cargf_target_key(HOOK list DOC
  "the profiler hooks that its ABI lets -pg instrumentation call, as the assembler names them;"
  "where there are several, the compiler chooses, and configure finds which it calls"
  "(cmake/toolchain_probes.cmake)")
cargf_target_key(NO_PROFILER_RUNTIME reason SUMMARY "no gprof" DOC
  "why no C library there gives the profiler hook, nor gprof's data: the profiling archive is"
  "tested with the stand-in hook alone, and the gprof tests say why they are not run; a"
  "firmware supplies the hook")
cargf_target_key(HOOK_STAND_IN value DEFAULT stand_in_hook.cpp DOC
  "the stand-in hook, in `tests/stand_ins`: assembly where the instrumentation calls the hook"
  "before the function saves anything, C++ where the compiler calls it as an ordinary function")
cargf_target_key(NO_PROFILED_LINK reason SUMMARY "profiled programs linked without -pg" DOC
  "why a program that takes the profiling archive is linked without -pg there, where the C"
  "library's -pg link asks for a library that it does not have: the CMake package and"
  "`cargf_p.pc` then give -pg to no link, and the firmware supplies the hook")
cargf_target_key(PROFILING_FLAGS list DOC
  "compile flags that the profiling archive needs there besides -pg")

# ---------------------------------------------------------------- its tests

cargf_target_key(STATUS_FLAGS list DOC
  "compile flags that the status test needs there, so that its own arithmetic follows the"
  "rounding mode set, as the C library's does")
cargf_target_key(UNDERFLOW_TO_ZERO_ERRNO value DEFAULT ERANGE DOC
  "what the C library's atan2f sets errno to where its result underflows to zero (the status test)")
cargf_target_key(UNROUNDED_RESULT value SUMMARY "the examples' values not compared" DOC
  "why a float result reaches the caller unrounded, if it does: the examples' values, printed as"
  "doubles, then show more digits, and are not compared")
cargf_target_key(NO_CXX_LIBRARY reason SUMMARY "no C++ library" DOC
  "why no C++ library links with its C library here (bare metal: found by its toolchain file,"
  "not stated): the test programs then take only the header-only parts of the C++ library, with"
  "the toolchain's `CARGF_CXX_HEADERS_FLAGS`, and link as C programs; the tests that need the"
  "C++ library itself say why they are not built")
cargf_target_key(CXX_HEADERS_FROM value FOR bare-metal DOC
  "where the toolchain has no C++ library (bare metal: NO_CXX_LIBRARY, as its toolchain file"
  "finds), the C++ compiler whose C++ library's header-only parts its test programs take, in"
  "place of the compiler's own: the folders of its `<cstdint>` and `bits/c++config.h`, asked of it"
  "at configure time (`tests/bare_metal_board.cmake`)")
cargf_target_key(NO_SHARED_SEAM reason SUMMARY "no stand-in atan2f for the shared library"
  FOR elf-shared-library windows-dll DOC
  "why no program's stand-in atan2f can take the place of the one that the shared library calls:"
  "the stand_ins test says so, and checks that the stand-ins are then never called")
cargf_target_key(NO_LTO_STAND_IN reason SUMMARY "no stand-in atan2f under LTO" DOC
  "why a stand-in atan2f cannot be seen in a program built with link-time optimization there:"
  "stand_ins_lto then says so, not run")
cargf_target_key(NO_CLANG_CXX_HEADER reason SUMMARY "no C++ header test from clang++" DOC
  "why the C++ header test from clang++ does not apply there")
cargf_target_key(CLANG_FLAGS list DOC "flags that clang needs to build programs as the target's GCC does")
cargf_target_key(CLANG_WRONG_ABI value
  SUMMARY "the C++ header test from clang++ built and linked, not run" DOC
  "why clang passes a float complex otherwise than the target's GCC, where it is known to: a"
  "probe must find it so, and its programs are built and linked, not run")

# cargf_target(NAME [LIKE BLOCK...] WHY TEXT KEY VALUE... [ALSO_KEY VALUE...]): a target, one
# block of the table (cmake/table.cmake: cargf_table_block).
function(cargf_target name)
  cargf_table_block(target target)
endfunction()

# cargf_base(NAME [LIKE BLOCK...] WHY TEXT KEY VALUE... [ALSO_KEY VALUE...]): a base, what a
# family of targets shares, which they take by LIKE.
function(cargf_base name)
  cargf_table_block(target base)
endfunction()

# ---------------------------------------------------------------- the targets and their bases

# x86-64 with glibc's ABI (System V): amd64, x32 and musl share it.
cargf_base(x86-64
  WHY "x86-64's System V ABI, which amd64, x32 and musl share"
  TRIPLET x86_64-linux-gnu  PROCESSOR x86_64  POINTER_BYTES 8
  # mcount once the frame is made, or __fentry__ first thing (-mfentry, GCC 16's default with -pg).
  HOOK mcount __fentry__  HOOK_STAND_IN stand_in_hook_x86_64.S
  PROTECTION_FLAGS -fcf-protection=full)

cargf_target(amd64  LIKE x86-64
  WHY "the machine's own: CMakePresets.json's default preset builds it, with the system's compilers"
  MULTIARCH x86_64-linux-gnu
  DESCRIPTION "64-bit x86, natively"  PRESET default  DEBIAN_PACKAGES gcc g++ binutils
  ARRIVES "packed in `xmm0`")

# A Linux target of Debian's cross toolchains (TRIPLET-gcc and glibc, the keys' defaults), its
# programs run under qemu-user.
cargf_base(debian-cross
  WHY "a Linux target of Debian's cross toolchains; glibc's -pg calls _mcount on most processors"
  HOOK _mcount)

cargf_target(arm64  LIKE debian-cross
  WHY "64-bit Arm (AArch64), with branch protection"
  TRIPLET aarch64-linux-gnu  MULTIARCH aarch64-linux-gnu  PROCESSOR aarch64  EMULATOR qemu-aarch64
  DESCRIPTION "64-bit Arm"
  ARRIVES "`s0`, `s1`"
  PROTECTION_FLAGS -mbranch-protection=standard)

cargf_base(arm-hard-float
  WHY "32-bit Arm's hard-float ABI (VFP), Linux's and Cortex-M's alike"
  ARRIVES "`s0`, `s1`")

cargf_base(arm-linux  LIKE debian-cross
  WHY "32-bit Arm Linux, hard-float and soft-float: qemu-arm, glibc's Arm hook and its stand-in"
  PROCESSOR arm  EMULATOR qemu-arm
  HOOK __gnu_mcount_nc  HOOK_STAND_IN stand_in_hook_arm.S)

cargf_target(armhf  LIKE arm-linux arm-hard-float
  WHY "32-bit Arm Linux with the hard-float ABI"
  TRIPLET arm-linux-gnueabihf  MULTIARCH arm-linux-gnueabihf
  DESCRIPTION "32-bit Arm, hard-float (VFP)")

# armel is soft-float: arithmetic and `atan2f` raise no status flags, and `fesetround`
# accepts the directed modes but arithmetic keeps rounding to nearest. The status test detects
# both, says so, still compares flags, and checks only the modes that really round.
cargf_target(armel  LIKE arm-linux
  WHY "32-bit Arm Linux, soft-float: no status flags, and arithmetic rounds to nearest alone"
  TRIPLET arm-linux-gnueabi  MULTIARCH arm-linux-gnueabi
  DESCRIPTION "32-bit Arm, soft-float"
  ARRIVES "`r0`, `r1` (soft-float)")

# 32-bit x86, Linux's and Windows's alike.
cargf_base(x86-32
  WHY "32-bit x86: the parts on the stack, and the x87 stack quiets a signalling NaN"
  PROCESSOR i686
  ARRIVES "on the stack"
  NO_PORTABLE "a float copied through the x87 stack is quieted if it is a signalling NaN")

# i386 passes the parts on the stack, and a float copied through the x87 stack is quieted if
# it is a signalling NaN (and raises invalid): the library takes and passes them as two 32-bit
# words, and so do the tests' C callers and the stand-in `atan2f` (`tests/support/x87_words.h`);
# the portable form is refused there. A binary32 result comes back in an x87 register, which
# cannot hold a signalling NaN: the stand-ins test says so and expects what a caller can see,
# the same NaN quieted.
cargf_target(i386  LIKE debian-cross x86-32
  WHY "32-bit x86 Linux, run by the host's own processor where it can"
  TRIPLET i686-linux-gnu  MULTIARCH i386-linux-gnu  EMULATOR qemu-i386
  DESCRIPTION "32-bit x86"
  # qemu-i386 7.2 hangs in pthread_create with the dynamically linked glibc, and now and then
  # returns wrong x87 results from atan2f after a call of the C library's mcount: an x86-64
  # processor runs i386 programs itself, where the kernel allows it, through their own C
  # library's loader, and the tests run so; only where it cannot, under qemu-i386, no threads.
  HOST_PROCESSORS [=[^(x86_64|AMD64)$]=]  LOADER lib/ld-linux.so.2
  NO_EMULATED_THREADS "qemu-i386 7.2 hangs in pthread_create"
  # Multi-Arch: same, as Debian's own libraries: its packages beside amd64's.
  PACKAGES_BESIDE_HOST yes
  HOOK mcount
  UNROUNDED_RESULT "glibc's x87 atan2f leaves its result in st0 unrounded to float, and cargf returns it so")

cargf_target(ppc64el  LIKE debian-cross
  WHY "64-bit POWER, little-endian (ELFv2)"
  TRIPLET powerpc64le-linux-gnu  MULTIARCH powerpc64le-linux-gnu  PROCESSOR ppc64le  EMULATOR qemu-ppc64le
  DESCRIPTION "64-bit POWER, little-endian"
  ARRIVES "`f1`, `f2`")

# s390x passes a `float complex` by reference, and mips64el (n64) in `$f12`/`$f13`,
# where a C++ class of two floats would travel otherwise: the library takes the parameter as the
# C type itself, `_Complex float`.
cargf_target(s390x  LIKE debian-cross
  WHY "IBM Z, which passes a float complex by reference"
  TRIPLET s390x-linux-gnu  MULTIARCH s390x-linux-gnu  PROCESSOR s390x  EMULATOR qemu-s390x
  DESCRIPTION "IBM Z"
  ARRIVES "by reference, `r2`"
  HOOK_STAND_IN stand_in_hook_s390x.S)

# MIPS Linux, n64 (mips64el) and o32 (mipsel) alike, has the legacy NaN encoding (a quiet NaN
# has the top fraction bit clear), as hppa has: the tables build their NaNs with `quiet_nan`
# and `signalling_nan` (`tests/support/bits.hpp`), which follow the compiler's own macros
# (every MIPS without `__mips_nan2008`). qemu's default MIPS64 processor ignores writes to the
# floating-point control register, so the emulator runs a `MIPS64R2-generic` processor.
cargf_target(mips64el  LIKE debian-cross
  WHY "64-bit MIPS (n64), under a MIPS64R2-generic processor, which keeps the rounding mode"
  TRIPLET mips64el-linux-gnuabi64  MULTIARCH mips64el-linux-gnuabi64  PROCESSOR mips64
  EMULATOR "qemu-mips64el -cpu MIPS64R2-generic"
  DESCRIPTION "64-bit MIPS, little-endian (n64)"
  ARRIVES "`$f12`, `$f13`"
  HOOK_STAND_IN stand_in_hook_mips64.S)

cargf_base(riscv-hard-float
  WHY "RISC-V's hard-float ABIs (ilp32f, lp64d), Linux's and bare metal's alike"
  ARRIVES "`fa0`, `fa1`")

cargf_target(riscv64  LIKE debian-cross riscv-hard-float
  WHY "64-bit RISC-V Linux (lp64d)"
  TRIPLET riscv64-linux-gnu  MULTIARCH riscv64-linux-gnu  PROCESSOR riscv64  EMULATOR qemu-riscv64
  DESCRIPTION "64-bit RISC-V")

cargf_target(sparc64  LIKE debian-cross
  WHY "64-bit SPARC"
  TRIPLET sparc64-linux-gnu  MULTIARCH sparc64-linux-gnu  PROCESSOR sparc64  EMULATOR qemu-sparc64
  DESCRIPTION "64-bit SPARC"
  ARRIVES "`%f0`, `%f1`")

# m68k returns a float in the 68881's `fp0`, which quiets a signalling NaN, and at extended
# precision, so glibc's `atan2f` reports no range error where the stored result underflows to
# zero; qemu-m68k keeps no status flag at all. The tests say so and expect what a caller sees.
# Its `_mcount` reads the caller through the frame pointer, so the profiling archive keeps one
# there. GCC makes no position-independent executables by default for m68k and hppa: the test
# programs ask for them (`check_pie_supported`). clang 14 builds m68k code without the 68881 and
# has no hppa target: the clang++ test says so and is skipped there.
cargf_target(m68k  LIKE debian-cross
  WHY "Motorola 68020 with a 68881, whose fp0 returns a float at extended precision"
  TRIPLET m68k-linux-gnu  MULTIARCH m68k-linux-gnu  PROCESSOR m68k  EMULATOR qemu-m68k
  DESCRIPTION "Motorola 68020 and later, with a 68881 floating-point unit"
  ARRIVES "on the stack"
  UNROUNDED_RESULT "glibc's atan2f leaves its result in the 68881's fp0 unrounded to float, and cargf returns it so"
  # Its atan2f returns its result in fp0 at the 68881's extended precision, where the
  # underflow-to-zero row's is not yet zero (about 4e-84): only the caller's store rounds it to
  # zero, so no range error is reported.
  UNDERFLOW_TO_ZERO_ERRNO 0
  # Its _mcount finds the call's origin through the instrumented function's frame pointer:
  # without a frame, it reads the caller's %a6, which optimized code uses as it likes.
  PROFILING_FLAGS -fno-omit-frame-pointer)

cargf_target(hppa  LIKE debian-cross
  WHY "PA-RISC, 32-bit, with the legacy NaN encoding"
  TRIPLET hppa-linux-gnu  MULTIARCH hppa-linux-gnu  PROCESSOR parisc  EMULATOR qemu-hppa
  DESCRIPTION "PA-RISC, 32-bit"
  ARRIVES "`r25`, `r26`")

# 32-bit MIPS (o32): qemu's default 32-bit processor honours every rounding mode and keeps the
# flags. o32 passes a `float complex` in the integer registers `$a0`/`$a1`; the library's
# parameter, the C type itself, takes it so and moves the parts into `atan2f`'s `$f14`/`$f12`.
# qemu's legacy-NaN FPU returns its default NaN, 0x7fbfffff, for every arithmetic result from a
# NaN operand, so no payload comes back from `atan2f` there; the tests compare with `atan2f` on
# the same bits. The `-pg` code moves `$ra` to `$at` and takes 8 bytes of stack before it calls
# `_mcount`, which gives them back: the stand-in hook is assembly (`stand_in_hook_mips32.S`).
cargf_target(mipsel  LIKE debian-cross
  WHY "32-bit MIPS (o32), which passes a float complex in integer registers"
  TRIPLET mipsel-linux-gnu  MULTIARCH mipsel-linux-gnu  PROCESSOR mips  EMULATOR qemu-mipsel
  DESCRIPTION "32-bit MIPS, little-endian (o32)"
  ARRIVES "`$a0`, `$a1` (o32: integer registers)"
  HOOK_STAND_IN stand_in_hook_mips32.S)

# powerpc (a Debian port) passes a `float complex` in `r3`/`r4`, which reach `atan2f`'s
# `f2`/`f1` through the stack. Its `-pg` code calls `_mcount` with the function's return address
# saved in the caller's frame and then reads it from the link register again, so the stand-in
# hook is assembly that restores it (`stand_in_hook_ppc32.S`); a C++ one loops for ever. Clang
# 14 passes a `float complex` by reference there (LLVM issue 56023), so a C or C++ caller built
# by it does not reach `cargf` rightly; it also makes BSS-PLT code, which cannot link with the
# library's `-fno-plt` calls. `cxx_header_clang` builds with `-msecure-plt` (`CLANG_FLAGS`), as
# Debian's GCC does, finds the difference with a probe
# (`tests/support/float_complex_abi_probe.c`), says so with the reason in `CLANG_WRONG_ABI`, and
# links the test without running it; a difference where the table knows none fails, and so
# does none where it knows one (the fact goes when clang mends it). glibc's
# `fegetround` and `fesetenv` read the status register with `mffsl`, which older processors run
# as `mffs` but qemu-ppc 7.2 rejects as an illegal instruction: the status test finds that at
# run time (under a `SIGILL` handler), says so, knows each rounding mode by arithmetic alone and
# restores the environment with `fesetround` and `fesetexceptflag`; every mode is still checked.
cargf_target(powerpc  LIKE debian-cross
  WHY "32-bit PowerPC (a Debian port), which passes a float complex in integer registers"
  TRIPLET powerpc-linux-gnu  MULTIARCH powerpc-linux-gnu  PROCESSOR ppc  EMULATOR qemu-ppc
  DESCRIPTION "32-bit PowerPC, big-endian (a Debian port)"
  ARRIVES "`r3`, `r4` (integer registers)"
  HOOK_STAND_IN stand_in_hook_ppc32.S
  # Debian's GCC makes secure-PLT code, clang 14 BSS-PLT code by default; one BSS-PLT object
  # makes the whole program BSS-PLT, where the library's calls through the GOT (-fno-plt)
  # have no place.
  CLANG_FLAGS -msecure-plt
  CLANG_WRONG_ABI "clang 14 passes a float complex by reference in r3, GCC (and so the C library and this library) in r3 and r4 (LLVM issue 56023)")

# ppc64 (a Debian port, big-endian ELFv1) passes a `float complex` in `f1`/`f2` and names
# each function by its descriptor in `.opd` (the address of its code and its TOC; `nm` shows `D
# cargf`, objdump calls the code `.cargf`): the checks expect so
# (tests/binaries/expectations.cmake: FUNCTION_DESCRIPTORS). Its `_mcount` is called as an
# ordinary function.
cargf_target(ppc64  LIKE debian-cross
  WHY "64-bit POWER, big-endian ELFv1 (a Debian port), whose functions are named by descriptors"
  TRIPLET powerpc64-linux-gnu  MULTIARCH powerpc64-linux-gnu  PROCESSOR ppc64  EMULATOR qemu-ppc64
  DESCRIPTION "64-bit POWER, big-endian, ELFv1 (a Debian port)"
  ARRIVES "`f1`, `f2`")

# Static programs crash in qemu-alpha 7.2: the test programs link the C library dynamically,
# as they do everywhere. Alpha raises inexact only from instructions built to
# (`-mieee-with-inexact`), and its libm's `atan2f` raises none: the status test says so and
# still expects underflow and invalid.
cargf_target(alpha  LIKE debian-cross
  WHY "DEC Alpha, whose atan2f raises no inexact and whose C library has a minor number of its own"
  TRIPLET alpha-linux-gnu  MULTIARCH alpha-linux-gnu  PROCESSOR alpha  EMULATOR qemu-alpha
  DESCRIPTION "DEC Alpha"
  ARRIVES "`$f16`, `$f17`"
  # The -pg call comes right after cargf sets up its $gp, before anything is saved, and $27
  # still holds cargf's address, not the hook's: a C++ hook would load the wrong $gp.
  HOOK_STAND_IN stand_in_hook_alpha.S
  # GCC encodes round-to-nearest in each instruction unless told to read the mode from the
  # control register, as the C library's atan2f does; the library itself does no arithmetic.
  STATUS_FLAGS -mfp-rounding-mode=d
  # Alpha's C library carries a minor number of its own, and a package name to match.
  LIBC_PACKAGE libc6.1)

cargf_target(sh4  LIKE debian-cross
  WHY "SuperH SH-4, little-endian, whose -pg code calls mcount first thing"
  # qemu-sh4 10 and 11 run its glibc programs, dynamic and static; 7.2 runs none (static ones
  # spin in __libc_start_main, dynamic ones crash in ld.so): configure finds which.
  TRIPLET sh4-linux-gnu  MULTIARCH sh4-linux-gnu  PROCESSOR sh4  EMULATOR qemu-sh4
  DESCRIPTION "SuperH SH-4, little-endian"
  ARRIVES "`fr4`, `fr5`"
  HOOK mcount
  # The -pg call comes first thing, before the function saves pr or its arguments.
  HOOK_STAND_IN stand_in_hook_sh4.S)

# Debian's x32 libm.a is a linker script naming paths that do not exist: only a -static -lm
# link breaks, and nothing here makes one.
cargf_target(x32  LIKE debian-cross x86-64
  WHY "amd64's processor and code with 4-byte pointers, told apart by its multiarch directory"
  TRIPLET x86_64-linux-gnux32  MULTIARCH x86_64-linux-gnux32  BY_PROCESSOR no  POINTER_BYTES 4
  NOT_RUN "this kernel runs no x32 programs (exec: Exec format error), and qemu-user has no x32 mode"
  DESCRIPTION "64-bit x86 with 32-bit pointers (x32)"
  ARRIVES "packed in `xmm0`, as on amd64")

# amd64 with musl's C library instead of glibc (Debian: musl-tools), on this machine: the
# x86-64 binutils (its TRIPLET's), musl-gcc for C and g++ with musl-gcc's specs for the
# library; known by the directory of musl's libraries, never by the processor.
# musl (`cmake/toolchains/musl.cmake`, the `native-toolchain` preset shape): its libm is
# empty, so the shared library's link takes `atan2f` from whichever of libm and libc gives it (a
# configure check): libc.so there, which also exports musl's own `cargf`. musl has no profiler
# hook and no `gcrt1.o`: `CARGF_PROFILING` is off there, and asking for it stops configure with
# the reason. Its users link statically against `libc.a`, which defines a `cargf` too: the
# binary check links the example fully static, reads the link map (this archive's definition,
# and only it) and checks what it prints. There is no C++ library for musl here
# (`NO_CXX_LIBRARY`): the test programs take the header-only parts of the system's libstdc++,
# told that no glibc version holds (`cmake/toolchains/musl_libstdcxx_headers.h`), build without
# exceptions and RTTI and link as C programs; the C++ header test, whose `<complex>` needs the
# C++ library itself, says why it is not built. The tests expect musl's `atan2f(+inf, 1)`
# (0x3fc90fda, one ulp below the float nearest pi/2) and no errno where `math_errhandling` says
# errors are reported by flags alone. No Debian packages.
cargf_target(musl  LIKE x86-64
  WHY "amd64 with musl's C library, which defines a cargf of its own, on this machine"
  MULTIARCH x86_64-linux-musl  BY_PROCESSOR no
  C_LIBRARY musl  PRESET native-toolchain  TOOLCHAIN musl.cmake  DEBIAN_PACKAGES musl-tools
  NO_CXX_LIBRARY "musl-tools gives C alone: there is no C++ library for musl here"
  DESCRIPTION "64-bit x86 with musl's C library"
  ARRIVES "packed in `xmm0`, as on amd64"
  NO_PROFILER "musl's C library has no profiler hook (mcount) and no gcrt1.o")

# Windows through MinGW-w64 (Debian's g++-mingw-w64-*, GCC 12), its programs run under wine
# 8.0, linked with the old C runtime, msvcrt.dll. MinGW-w64's own atan2f (in one of its C
# runtime's archives, which cmake/windows.cmake finds, linked statically: its libm is an empty
# stub) is x87 code on both: it quiets a signalling NaN and raises invalid itself, so that only
# the stand-in atan2f can show the bits that cargf passes; and a DLL links it into itself, and
# so imports nothing.
cargf_base(windows
  WHY "Windows through MinGW-w64 and msvcrt.dll, under wine: a DLL that links MinGW-w64's x87 atan2f into itself"
  SYSTEM Windows  TOOLCHAIN mingw-w64.cmake  EMULATOR wine
  C_LIBRARY msvcrt
  PACKAGE_GENERATOR ZIP  INSTALL_PREFIX [=[${sourceDir}/install/${presetName}]=]
  # MinGW-w64's atan2f reports no range error where its result underflows to zero.
  UNDERFLOW_TO_ZERO_ERRNO 0
  NO_SHARED_SEAM "the DLL binds atan2f when it is linked, to MinGW-w64's, inside itself: no program's atan2f can stand in for it (the archives, which hold the same code, are checked at the seam)"
  NO_LTO_STAND_IN "MinGW-w64's <complex.h> declares cargf const, a function that touches no memory: a program's link-time optimization may then move its calls past the reads of what a stand-in atan2f records")

# Clang on a MinGW-w64 sysroot, with the linker and the compiler runtime of its GCC
# (cmake/toolchains/mingw-w64.cmake). Clang's -pg calls mcount, which MinGW-w64's libgmon does
# not define; with -mfentry it calls __fentry__, as GCC does.
cargf_base(windows-clang
  WHY "Clang on a MinGW-w64 sysroot, with its GCC's linker and runtime; -pg made to call __fentry__"
  COMPILER clang  COMPILER_TARGET x86_64-w64-windows-gnu
  PROFILING_FLAGS -mfentry)

# windows-x64 passes a `float complex` as 8 bytes in `rcx`, not packed in `xmm0` as System V
# does, though `__x86_64__` is defined: the vector form is not built on `_WIN32`, the portable
# form is (4 instructions, GCC and Clang alike; Clang passes the vector form's vector by
# reference, and it crashes).
cargf_target(windows-x64  LIKE windows
  WHY "Windows x64, which passes a float complex as one 8-byte word: the portable form"
  TRIPLET x86_64-w64-mingw32  PROCESSOR x86_64
  DESCRIPTION "Windows x64, MinGW-w64 GCC"
  # The toolchain, wine, and CPack's ZIP with its check's unzip.
  DEBIAN_PACKAGES gcc-mingw-w64-x86-64-win32 g++-mingw-w64-x86-64-win32
    binutils-mingw-w64-x86-64 wine wine64 zip unzip
  ARRIVES "`rcx`, as one 8-byte word"
  # Called at the function's entry, before anything is saved.
  HOOK __fentry__  HOOK_STAND_IN stand_in_hook_x86_64.S
  OTHER_RUNTIME windows-x64-ucrt
  NO_CLANG_CXX_HEADER "clang++ builds this whole suite for Windows x64: the windows-x64-clang preset")

cargf_target(windows-x64-clang  LIKE windows-x64 windows-clang
  WHY "Windows x64 built by Clang on the MinGW-w64 sysroot, the whole suite as GCC's"
  DESCRIPTION "Windows x64, Clang on the MinGW-w64 sysroot"
  # MinGW-w64 GCC's packages give Clang its sysroot, linker and compiler runtime.
  ALSO_DEBIAN_PACKAGES clang)

# Windows x64 with the Universal C Runtime (UCRT), which MSVC, llvm-mingw and MSYS2's UCRT64
# link: Debian 13's MinGW-w64 for it (g++-mingw-w64-ucrt64, GCC 14, triplet
# x86_64-w64-mingw32ucrt, posix threads), its programs run under wine 10, whose ucrtbase.dll
# is the UCRT. Its atan2f is the UCRT's own, not MinGW-w64's: the sysroot's libmsvcrt.a (which
# cmake/windows.cmake finds, as for msvcrt) is there the UCRT's import library, and the DLL
# imports atan2f from the UCRT by name, so that a program's atan2f and errno and the DLL's are
# one runtime's (one_runtime). Debian 12 has no such toolchain: configure there names its
# packages.
cargf_target(windows-x64-ucrt  LIKE windows-x64
  WHY "Windows x64 with the Universal C Runtime, whose atan2f the DLL imports: one runtime per program"
  TRIPLET x86_64-w64-mingw32ucrt  C_LIBRARY ucrt
  DESCRIPTION "Windows x64, UCRT, MinGW-w64 GCC"
  # The toolchain, wine, CPack's ZIP with its check's unzip, and msvcrt's C compiler, for
  # OTHER_RUNTIME, whose toolchain must not take this package.
  DEBIAN_PACKAGES gcc-mingw-w64-ucrt64 g++-mingw-w64-ucrt64 binutils-mingw-w64-ucrt64
    wine wine64 zip unzip gcc-mingw-w64-x86-64-win32
  # The UCRT here is wine's ucrtbase.dll, whose math functions are musl's: atan2f(+inf, 1) is
  # musl's, one ulp below the float nearest pi/2.
  LIBM musl
  # The UCRT's atan2f, wine 10's, reports no range error where its result underflows to zero,
  # and writes errno in no case: the status test compares errno all the same, and one_runtime
  # holds the DLL's atan2f to the program's own errno.
  UNDERFLOW_TO_ZERO_ERRNO 0
  NO_SHARED_SEAM "the DLL imports atan2f from the UCRT by name, and the loader binds it to that DLL's: no program's atan2f can stand in for it (the archives, which hold the same code, are checked at the seam)"
  OTHER_RUNTIME windows-x64
  NO_CLANG_CXX_HEADER "clang++ builds this whole suite for Windows x64 with the UCRT: the windows-x64-ucrt-clang preset")

cargf_target(windows-x64-ucrt-clang  LIKE windows-x64-ucrt windows-clang
  WHY "Windows x64 with the UCRT, built by Clang on the UCRT's MinGW-w64 sysroot"
  DESCRIPTION "Windows x64, UCRT, Clang on the MinGW-w64 sysroot"
  ALSO_DEBIAN_PACKAGES clang)

# windows-x86 names C functions with a `_` prefix (`SYMBOL_PREFIX`,
# `__USER_LABEL_PREFIX__`): the word form's label for `atan2f`, the tests' labels
# (`x87_words.h`), the stand-in hook's C name (the table's `_mcount` without it), the
# instruction budget and the binary checks take it.
# The portable form is refused there, as on i386. MinGW-w64's x87 `atan2f` leaves its result
# unrounded in `st0` (`UNROUNDED_RESULT`): the examples printed as doubles show more digits, so
# the install-tree and gprof checks compare their calls, and say so.
cargf_target(windows-x86  LIKE windows x86-32
  WHY "Windows x86, whose C names take a _ prefix"
  TRIPLET i686-w64-mingw32
  DESCRIPTION "Windows x86, MinGW-w64 GCC"
  # wine32:i386 runs its 32-bit programs; where it does not install (unstable's mirror lacks
  # its dependencies), wine 10's wine64 runs them itself (WoW64).
  DEBIAN_PACKAGES gcc-mingw-w64-i686-win32 g++-mingw-w64-i686-win32 binutils-mingw-w64-i686 wine wine32:i386|wine64 zip unzip
  # C names take a "_" there: the instrumentation's _mcount is what C calls mcount. GCC calls
  # it after the frame is set up, as an ordinary function: the stand-in is C++.
  HOOK _mcount  SYMBOL_PREFIX _
  UNROUNDED_RESULT "MinGW-w64's x87 atan2f leaves its result in st0 unrounded to float, and cargf returns it so"
  NO_CLANG_CXX_HEADER "no clang is set up for i686-w64-windows-gnu here: Windows x86 is built by GCC alone")

# Bare metal (cmake/toolchains/bare-metal.cmake), with picolibc: no operating system, so no
# shared library and no threads; the archives are the product, each processor and float ABI a
# build and an install prefix of its own. The programs run under QEMU's system emulator with
# semihosting: picolibc's semihosting start code (--crt0=semihost) returns main's status through
# it, and its arguments come by QEMU's arg= (tests/support/run_semihosted.sh, which first proves
# each program's cargf from its link map and symbol table: picolibc defines a cargf of its own).
# QEMU runs for ever where semihosting fails or a program faults before its exit: every run has
# a timeout. No C library gives the profiler hook: a firmware that links the profiling archive
# supplies it (cargf(3)).
cargf_base(bare-metal
  WHY "bare metal with picolibc: no operating system, the archives the product, under QEMU"
  SYSTEM Generic  TOOLCHAIN bare-metal.cmake
  C_LIBRARY picolibc  PACKAGE_GENERATOR none  INSTALL_PREFIX [=[${sourceDir}/install/${presetName}]=]
  NO_SHARED_LIBRARY "a bare-metal program is linked whole: there is no dynamic loader to load a shared library"
  NO_THREADS "picolibc on bare metal has no threads"
  EMULATOR_TIMEOUT 120
  NO_CLANG_CXX_HEADER "clang 14's bare-metal driver knows neither picolibc's specs nor its start code: the C++ header test is built by GCC there")

# Bare-metal Arm Cortex-M, with Debian's arm-none-eabi GCC and picolibc (and its C++ library),
# under qemu-system-arm. Cortex-M runs Thumb code only, and v6-M cannot pop into lr: the
# stand-in __gnu_mcount_nc is written for what every M-profile core runs (stand_in_hook_thumb.S).
cargf_base(cortex-m  LIKE bare-metal
  WHY "Arm Cortex-M with arm-none-eabi GCC and picolibc, under qemu-system-arm"
  TRIPLET arm-none-eabi  PROCESSOR arm
  # (unstable's C++ library for picolibc is libstdc++-arm-none-eabi)
  DEBIAN_PACKAGES gcc-arm-none-eabi picolibc-arm-none-eabi
    libstdc++-arm-none-eabi-picolibc|libstdc++-arm-none-eabi qemu-system-arm
  HOOK __gnu_mcount_nc  HOOK_STAND_IN stand_in_hook_thumb.S
  NO_PROFILER_RUNTIME "picolibc gives no profiler hook and no gmon.out: the firmware supplies __gnu_mcount_nc")

cargf_base(mps2
  WHY "the MPS2 boards' SSRAM (AN385, AN386): 4 MiB for code at 0, 4 MiB for data at 0x20000000"
  MEMORY 0x00000000 0x400000 0x20000000 0x400000)

cargf_target(cortex-m4f  LIKE cortex-m mps2 arm-hard-float
  WHY "Arm Cortex-M4F with its single-precision FPU, hard float, under QEMU's MPS2 AN386"
  DESCRIPTION "Arm Cortex-M4F, hard float, bare metal (picolibc)"
  CPU_FLAGS -mcpu=cortex-m4 -mfloat-abi=hard -mfpu=fpv4-sp-d16
  EMULATOR "qemu-system-arm -M mps2-an386 -cpu cortex-m4 -nographic -semihosting-config enable=on,target=native -kernel"
  FIRMWARE_BOARD mps2-an386  FIRMWARE_EMULATOR "qemu-system-arm -M mps2-an386 -cpu cortex-m4 -nographic -no-reboot -kernel")

# picolibc's <fenv.h> names no flag and no mode but to nearest there: the status test says so
# and compares bits and errno.
cargf_target(cortex-m3  LIKE cortex-m mps2
  WHY "Arm Cortex-M3, soft float: the parts in r0 and r1, under QEMU's MPS2 AN385"
  DESCRIPTION "Arm Cortex-M3, soft float, bare metal (picolibc)"
  CPU_FLAGS -mcpu=cortex-m3
  EMULATOR "qemu-system-arm -M mps2-an385 -cpu cortex-m3 -nographic -semihosting-config enable=on,target=native -kernel"
  FIRMWARE_BOARD mps2-an385  FIRMWARE_EMULATOR "qemu-system-arm -M mps2-an385 -cpu cortex-m3 -nographic -no-reboot -kernel"
  ARRIVES "`r0`, `r1` (soft float)")

# The same processor with newlib (libnewlib-arm-none-eabi 3.3, the compiler's own default C
# library) and its C++ library, under the same board. newlib has no start code, vector table
# or linker script for a Cortex-M board (librdimon's start code takes its heap from
# semihosting's SYS_HEAPINFO, which QEMU places outside the board's RAM, and faults before
# main): the test programs take the tests' own (tests/cortex_m_start), with librdimon's
# semihosted system calls. newlib's <fenv.h> on Arm is its placeholder (no flag, no rounding
# mode named; fegetround and fesetround answer -ENOTSUP): the status test says so and reads
# and sets the flags and the rounding mode in the processor's FPSCR itself
# (tests/support/fpscr_fenv.hpp). newlib's -pg link asks for a libc_p that Debian does not
# ship: the profiling archive is compiled with -pg, and its programs link without it, with the
# stand-in hook. newlib defines a cargf of its own: every program's is proven from its link map
# before it runs, as with picolibc.
cargf_target(cortex-m4f-newlib  LIKE cortex-m4f
  WHY "the Cortex-M4F with newlib, the compiler's own C library, and the tests' start code"
  C_LIBRARY newlib
  DESCRIPTION "Arm Cortex-M4F, hard float, bare metal (newlib)"
  DEBIAN_PACKAGES gcc-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib qemu-system-arm
  NO_THREADS "newlib on bare metal has no threads"
  NO_PROFILER_RUNTIME "newlib gives no profiler hook and no gmon.out: the firmware supplies __gnu_mcount_nc"
  NO_PROFILED_LINK "newlib's -pg link asks for libc_p, which Debian's newlib does not ship"
  # newlib's atan2f reports no range error where its result underflows to zero.
  UNDERFLOW_TO_ZERO_ERRNO 0
  NO_CLANG_CXX_HEADER "clang 14's bare-metal driver knows neither newlib's multilib directories nor the tests' start code: the C++ header test is built by GCC there")

# ARMv6-M (Thumb-1 alone), soft float, under QEMU's micro:bit (nRF51, its only Cortex-M0
# board), whose memory is smaller: 256 KiB of flash at 0, 16 KiB of RAM at 0x20000000.
cargf_target(cortex-m0  LIKE cortex-m
  WHY "Arm Cortex-M0 (ARMv6-M, Thumb-1 alone), soft float, under QEMU's micro:bit"
  DESCRIPTION "Arm Cortex-M0, soft float, bare metal (picolibc)"
  CPU_FLAGS -mcpu=cortex-m0
  EMULATOR "qemu-system-arm -M microbit -nographic -semihosting-config enable=on,target=native -kernel"
  FIRMWARE_BOARD microbit  FIRMWARE_EMULATOR "qemu-system-arm -M microbit -nographic -no-reboot -kernel"
  MEMORY 0x00000000 0x40000 0x20000000 0x4000
  ARRIVES "`r0`, `r1` (soft float)")

# ARMv8-M Mainline with its single-precision FPU, hard float, under QEMU's MPS2 AN505, which
# starts the processor in its secure state with the vector table at 0x10000000: its code in
# the secure alias of SSRAM1 (4 MiB at 0x10000000), its data in SSRAM2's (2 MiB at 0x38000000).
cargf_target(cortex-m33  LIKE cortex-m arm-hard-float
  WHY "Arm Cortex-M33 (ARMv8-M Mainline), hard float, under QEMU's MPS2 AN505"
  DESCRIPTION "Arm Cortex-M33, hard float, bare metal (picolibc)"
  CPU_FLAGS -mcpu=cortex-m33 -mfloat-abi=hard
  EMULATOR "qemu-system-arm -M mps2-an505 -cpu cortex-m33 -nographic -semihosting-config enable=on,target=native -kernel"
  MEMORY 0x10000000 0x400000 0x38000000 0x200000)

# Bare-metal RISC-V with Debian's riscv64-unknown-elf GCC (one compiler for rv32 and rv64, each
# -march and -mabi a multilib of picolibc's) under qemu-system-riscv32/64's virt board, its RAM
# at 0x80000000 (code in its first 4 MiB, data in the next), started with no firmware (-bios
# none). rv64 code reaches that address only in the medany code model. Where the toolchain has
# no C++ library for riscv64-unknown-elf (Debian 12 and 13 have none), the test programs take the
# header-only parts of arm-none-eabi-g++'s newlib-configured libstdc++ headers
# (libstdc++-arm-none-eabi-dev, whose c++config.h names no processor), and the C++ header test,
# which needs the C++ library itself, says why it is not built. GCC's -pg calls _mcount there as
# an ordinary function: the stand-in hook is C++. (gcc-riscv64-unknown-elf has g++ in it.)
# The packages: unstable's qemu-system-misc has no RISC-V (qemu-system-riscv, which Debian 12
# lacks), and its headers for arm-none-eabi-g++ are libstdc++-arm-none-eabi's; its C++ library
# for riscv64-unknown-elf, which Debian 12 and 13 lack, is libstdc++-riscv64-unknown-elf.
cargf_base(riscv-bare-metal  LIKE bare-metal
  WHY "bare-metal RISC-V with riscv64-unknown-elf GCC and picolibc, on QEMU's virt boards"
  TRIPLET riscv64-unknown-elf
  DEBIAN_PACKAGES gcc-riscv64-unknown-elf picolibc-riscv64-unknown-elf
    qemu-system-riscv|qemu-system-misc libstdc++-arm-none-eabi-dev|libstdc++-arm-none-eabi
    # (where the release has it; else the line above's again)
    libstdc++-riscv64-unknown-elf|libstdc++-arm-none-eabi-dev
  CXX_HEADERS_FROM arm-none-eabi-g++
  MEMORY 0x80000000 0x400000 0x80400000 0x400000
  FIRMWARE_BOARD virt
  HOOK _mcount
  NO_PROFILER_RUNTIME "picolibc gives no profiler hook and no gmon.out: the firmware supplies _mcount")

cargf_base(rv32-virt  LIKE riscv-bare-metal
  WHY "qemu-system-riscv32's virt board, for rv32 code"
  PROCESSOR riscv32
  EMULATOR "qemu-system-riscv32 -M virt -bios none -nographic -semihosting-config enable=on,target=native -kernel"
  FIRMWARE_EMULATOR "qemu-system-riscv32 -M virt -bios none -nographic -kernel")
cargf_base(rv64-virt  LIKE riscv-bare-metal
  WHY "qemu-system-riscv64's virt board, for rv64 code"
  PROCESSOR riscv64
  EMULATOR "qemu-system-riscv64 -M virt -bios none -nographic -semihosting-config enable=on,target=native -kernel"
  FIRMWARE_EMULATOR "qemu-system-riscv64 -M virt -bios none -nographic -kernel")

cargf_target(rv32imafc  LIKE rv32-virt riscv-hard-float
  WHY "32-bit RISC-V with single-precision floats in registers (ilp32f)"
  DESCRIPTION "RISC-V rv32imafc (ilp32f), bare metal (picolibc)"
  CPU_FLAGS -march=rv32imafc -mabi=ilp32f)

cargf_target(rv64gc  LIKE rv64-virt riscv-hard-float
  WHY "64-bit RISC-V with doubles in registers too (lp64d); medany, to link at 0x80000000"
  DESCRIPTION "RISC-V rv64gc (lp64d), bare metal (picolibc)"
  CPU_FLAGS -march=rv64gc -mabi=lp64d -mcmodel=medany)

# picolibc's <fenv.h> names no flag there, and its fegetround and fesetround answer -ENOTSUP:
# the status test says so and checks the bits and errno as arithmetic rounds, to nearest.
cargf_target(rv32imac  LIKE rv32-virt
  WHY "32-bit RISC-V, soft float: the parts in a0 and a1"
  DESCRIPTION "RISC-V rv32imac (ilp32, soft float), bare metal (picolibc)"
  CPU_FLAGS -march=rv32imac -mabi=ilp32
  ARRIVES "`a0`, `a1` (soft float)")

cargf_target(rv64imac  LIKE rv64-virt
  WHY "64-bit RISC-V, soft float: a float complex is one doubleword, in a0"
  DESCRIPTION "RISC-V rv64imac (lp64, soft float), bare metal (picolibc)"
  CPU_FLAGS -march=rv64imac -mabi=lp64 -mcmodel=medany
  ARRIVES "one register, `a0`: the real part in its low 32 bits, the imaginary part in its high")

# What WebAssembly's two targets share: wasm32 objects, read by LLVM's binutils; musl's math
# functions (wasi-libc's and Emscripten's C libraries both take theirs); archives installed into
# a prefix of their own; a float complex passed by reference; no -pg (clang drops it for wasm),
# but clang's code generator's (-Xclang -pg), which calls __mcount first thing, as an ordinary
# function, which the program supplies.
cargf_base(wasm32
  WHY "WebAssembly's wasm32 objects, read by LLVM's binutils, with musl's math functions"
  PROCESSOR wasm32  BINUTILS llvm-TOOL  LIBM musl
  PACKAGE_GENERATOR none  INSTALL_PREFIX [=[${sourceDir}/install/${presetName}]=]
  EMULATOR_TIMEOUT 120
  ARRIVES "by reference: the address of the caller's 8-byte copy, in the first parameter"
  HOOK __mcount
  PROFILING_FLAGS "SHELL:-Xclang -pg")

# WebAssembly for WASI (wasm32-wasi) with Debian's clang (the highest version installed that has
# what a WASI link needs), its C library wasi-libc, linked whole by wasm-ld (lld) with
# compiler-rt's wasm32 builtins, cmake/toolchains/wasi.cmake;
# its programs run under Node.js's WASI (node:wasi), through tests/support/run_wasi.sh, which
# first proves each program's cargf from its link map and symbol table (wasi-libc, musl's
# libm, defines a cargf of its own) and ends a run that outlives EMULATOR_TIMEOUT. GNU
# binutils read no wasm objects, and GNU ar gives them no symbol index: LLVM's tools, of clang's
# version. clang makes wasm32 objects hidden by default: the library's code options make cargf
# visible again (-fvisibility=default), as on every other target. WebAssembly has no status
# flags and rounds to nearest alone (wasi-libc's <fenv.h> names no flag and no mode but
# FE_TONEAREST): the status test says so and compares bits and errno.
cargf_target(wasm32-wasi  LIKE wasm32
  WHY "WebAssembly for WASI, with wasi-libc, linked whole by wasm-ld, under Node.js's WASI"
  SYSTEM Generic  TOOLCHAIN wasi.cmake  COMPILER clang  COMPILER_TARGET wasm32-wasi
  TRIPLET wasm32-wasi
  DESCRIPTION "WebAssembly for WASI (wasi-libc), under Node.js"
  # The release's own LLVM, by its plain names (libc++-dev-wasm32 brings libc++abi's)
  DEBIAN_PACKAGES clang lld llvm wasi-libc libclang-rt-dev-wasm32 libc++-dev-wasm32 nodejs
  C_LIBRARY wasi-libc
  NO_SHARED_LIBRARY "wasi-libc and wasm-ld link a WASI program whole: there is no dynamic loader to load a shared library"
  NO_THREADS "wasi-libc has no threads (no <pthread.h> for wasm32-wasi)"
  # Node.js's WASI, which the runner hands the program (examples/run_wasi.mjs); the flag
  # that Node.js 18 needs for it, which Node.js 20 takes and ignores.
  EMULATOR "node --experimental-wasi-unstable-preview1"
  NO_PROFILER_RUNTIME "wasi-libc gives no profiler hook and no gmon.out: a program supplies __mcount"
  NO_CLANG_CXX_HEADER "the C++ compiler is clang++ itself")

# WebAssembly through Debian's Emscripten (emcc, its own C library), its programs run
# under node (cmake/toolchains/emscripten.cmake, which reads Emscripten's own CMake platform
# file). Its programs are linked whole, into a .wasm module beside their .js: no shared library
# (a SIDE_MODULE's cargf loses to the C library's, which the main module links), the static
# archive is the product. emar (llvm-ar) gives the archive its index, which GNU ar does not;
# emcc compiles with -fvisibility=default. Emscripten's C library defines a cargf of its own,
# and emcc's wasm-opt inlines a small function into its callers at -O2 and above: the test
# programs are linked at -O1, keeping the functions' names, and each link writes the linker's
# trace of cargf beside the program (tests/support/link_tracing_cargf.sh), from which the
# runner, with the module's name section, proves the program's cargf before node runs it
# (tests/support/run_emscripten.sh). wasm has no floating-point status flags and rounds to
# nearest alone: Emscripten's <fenv.h> names no flag (FE_ALL_EXCEPT is 0), and its fesetround
# refuses every mode but to nearest. The status test says so, and checks the bits and errno.
cargf_target(emscripten  LIKE wasm32
  WHY "WebAssembly through Emscripten, with its own C library, under node"
  SYSTEM Emscripten  TOOLCHAIN emscripten.cmake
  TRIPLET wasm32-unknown-emscripten
  DESCRIPTION "WebAssembly, Emscripten (its C library), under node"
  # wabt's wasm-objdump, which names the functions of a linked module and its calls, for the
  # runner; chromium, which loads the example's web page (the web_page test)
  DEBIAN_PACKAGES emscripten nodejs wabt chromium
  C_LIBRARY emscripten
  NO_SHARED_LIBRARY "a program linked with a side module (MAIN_MODULE) takes its C library's own cargf, which answers the program's calls: the side module's is reached only through dlsym on its handle"
  # (with its fetch turned off where it can be: cmake/toolchains/emscripten.cmake)
  EMULATOR node
  NO_THREADS "Emscripten's threads are Web Workers, which a program starts only when it is built with -pthread and linked to make a pool of them before main (-sPTHREAD_POOL_SIZE): the test programs are not"
  NO_PROFILER_RUNTIME "Emscripten's C library gives no profiler hook and no gmon.out: a program supplies __mcount")


# ---------------------------------------------------------------- reading the table

# cargf_target_runs(NAME RUN PACKAGES LEFT_OUT): what runs on target NAME, for docs/targets.md's
# table, from the facts that the build acts on: in RUN, where its test programs run (natively,
# the host's own processor, its EMULATOR's program, or why not: NOT_RUN); in PACKAGES, what its
# preset's package step makes (PRESET, PACKAGE_GENERATOR); in LEFT_OUT, the SUMMARY of each of
# its facts whose key has one (what is left out or done otherwise there), joined by commas.
function(cargf_target_runs name run packages left_out)
  separate_arguments(emulator UNIX_COMMAND "${cargf_target_${name}_EMULATOR}")
  if(NOT cargf_target_${name}_NOT_RUN STREQUAL "")
    set(where "not run: ${cargf_target_${name}_NOT_RUN}")
  elseif(NOT emulator)
    set(where "natively")
  else()
    list(GET emulator 0 program)
    set(where "`${program}`")
    if(NOT cargf_target_${name}_HOST_PROCESSORS STREQUAL "")
      set(where "the host's processor, where it can; else `${program}`")
    endif()
  endif()
  set(generator "${cargf_target_${name}_PACKAGE_GENERATOR}")
  if(cargf_target_${name}_PRESET STREQUAL "native-toolchain" OR generator STREQUAL "none")
    set(made "none")
  elseif(generator STREQUAL "DEB")
    set(made "Debian packages")
  else()
    set(made "${generator}")
  endif()
  set(summaries "")
  foreach(key IN LISTS cargf_target_keys)
    if(NOT cargf_key_${key}_summary STREQUAL "" AND NOT cargf_target_${name}_${key} STREQUAL "")
      list(APPEND summaries "${cargf_key_${key}_summary}")
    endif()
  endforeach()
  list(JOIN summaries ", " summaries)
  set(${run} "${where}" PARENT_SCOPE)
  set(${packages} "${made}" PARENT_SCOPE)
  set(${left_out} "${summaries}" PARENT_SCOPE)
endfunction()

# cargf_toolchain_root(ROOT): a cross build's headers, libraries and CMake packages found
# under ROOT alone (the target's C library), its programs (the host's tools) outside it.
macro(cargf_toolchain_root root)
  set(CMAKE_FIND_ROOT_PATH ${root})
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
endmacro()

# cargf_toolchain_emulator(OUT PACKAGE...): the target's EMULATOR as a command, a list, in OUT
# (empty where the target's programs run natively), once its program is found; else the
# toolchain file stops, naming the PACKAGEs that give it.
function(cargf_toolchain_emulator out)
  separate_arguments(emulator UNIX_COMMAND "${cargf_fact_EMULATOR}")
  if(emulator)
    list(GET emulator 0 program)
    find_program(cargf_emulator_program ${program})
    if(NOT cargf_emulator_program)
      cargf_toolchain_missing(${program} ${ARGN})
    endif()
  endif()
  set(${out} ${emulator} PARENT_SCOPE)
endfunction()

# cargf_toolchain_missing(WHAT PACKAGE...): a toolchain file stops, since WHAT is not installed,
# naming the Debian PACKAGEs that give it on one line that a shell takes as it is. (CMakeLists.txt
# reads the project's own toolchain file once before project(), so that this stops there,
# before CMake would go on looking for compilers and report errors of its own.)
# A package written `a|b` (the table's, for a release that renamed it) is `a` on that line, and
# the line after it says which to take where the release has no `a`.
function(cargf_toolchain_missing what)
  set(packages "")
  set(renamed "")
  foreach(package IN LISTS ARGN)
    string(REGEX REPLACE "[|].*" "" first "${package}")
    list(APPEND packages ${first})
    if(NOT package STREQUAL first)
      string(REPLACE "|" " or " package "${package}")
      list(APPEND renamed "${package}")
    endif()
  endforeach()
  list(JOIN packages " " packages)
  set(alternatives "")
  if(renamed)
    list(JOIN renamed ", " renamed)
    set(alternatives "(of ${renamed}: the first that the release has)\n")
  endif()
  message(FATAL_ERROR "cargf: ${what} not found; install it, as root, with\n"
    "  apt-get install ${packages}\n${alternatives}(.ci/install-debian-packages --cross installs every target's)")
endfunction()

# cargf_toolchain_facts(): for a toolchain file, cargf_fact_KEY for every fact of the target
# named by CARGF_TARGET, which must be set; CARGF_TARGET is passed on to the checks that CMake
# compiles while it configures, which read the toolchain file again.
macro(cargf_toolchain_facts)
  if(NOT CARGF_TARGET)
    message(FATAL_ERROR "cargf: set CARGF_TARGET to one of: ${cargf_targets}")
  endif()
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CARGF_TARGET)
  cargf_target_facts(${CARGF_TARGET})
endmacro()

# cargf_target_of(MULTIARCHS PROCESSOR POINTER_BYTES OUT): of the Linux targets (the others,
# Windows, are built only by their toolchain files, and share processors with Linux ones), the
# target whose multiarch directory is the first of MULTIARCHS (the compiler's, then the last
# names of its library directories: CMake knows it only for GNU triplets) that one is; failing
# that (a system without multiarch), the one target that its processor identifies
# (BY_PROCESSOR) whose processor is PROCESSOR and whose pointers, where it says, are
# POINTER_BYTES long; failing that, empty.
function(cargf_target_of multiarchs processor pointer_bytes out)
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
