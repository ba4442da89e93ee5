# SPDX-License-Identifier: MIT
#
# The table of targets: every target cargf is built and tested for, one block each, and every
# fact about it, with the reason for each fact beside it. The presets, the toolchain files,
# the tests, the binary checks, the packages CI installs and the documentation's tables all
# come from here (cmake/generate_from_targets.cmake writes those that are files). Adding a
# target is adding a block.
#
# First the keys: each declared once, with its kind, its default and what it means (BUILDING.md's
# key reference is written from these declarations). Then the blocks: the targets, and the bases
# that families of them share. Then the functions that the build reads the table with.
#
# A block takes the facts of the blocks that it names in LIKE (bases, or earlier targets), in the
# order it names them, and then states its own: of every key, the nearer statement replaces the
# farther one (a later base's an earlier's, the block's its bases'), lists and values alike. A
# list that a block adds to, rather than replaces, says so: ALSO_KEY VALUE... A target's facts
# that no block of its own or of its bases states are computed (COMPUTED) or the key's default.
# A base is no target: it has no preset, no packages and no facts of its own to build with.
#
# A fact has one name everywhere: its key. A block's facts are cargf_target_NAME_KEY; the
# facts of the target being built are cargf_fact_KEY in CMake, and fact_KEY in the shell
# checks' facts file (tests/target_facts.sh in the build tree), lists as arrays.

# The table is read by the toolchain file too, and then again: it starts afresh each time.
set(cargf_target_keys "")
set(cargf_targets "")
set(cargf_bases "")

# cargf_target_key(KEY KIND [DEFAULT VALUE...] [COMPUTED CODE] [EXCLUDES KEY...] [SUMMARY TEXT]
#                  DOC TEXT...)
# declares KEY, of KIND:
#   value   one value
#   list    values
#   reason  where given, why something is left out or not run there; named for what is
#           missing (NO_..., NOT_...), empty where nothing is
# DEFAULT: its value where no block states it (empty if not given). COMPUTED: CMake code that
# sets fact_KEY from the target's earlier keys instead (keys are completed in the order
# declared). EXCLUDES: keys that tell the same thing the other way (a reason why there is no
# EMULATOR, and an EMULATOR): a block states one or the other, and its statement replaces
# either from its bases. SUMMARY: what BUILDING.md's table of what runs where says of a target
# that has the fact (cargf_target_runs).
function(cargf_target_key key kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "COMPUTED;SUMMARY" "DEFAULT;EXCLUDES;DOC")
  if(NOT kind MATCHES "^(value|list|reason)$" OR arg_UNPARSED_ARGUMENTS OR NOT arg_DOC)
    message(FATAL_ERROR "cargf: key ${key}: cargf_target_key(KEY value|list|reason "
      "[DEFAULT ...] [COMPUTED CODE] [EXCLUDES ...] [SUMMARY TEXT] DOC ...)")
  endif()
  list(JOIN arg_DOC " " doc)
  set(cargf_key_${key}_kind ${kind} PARENT_SCOPE)
  set(cargf_key_${key}_default "${arg_DEFAULT}" PARENT_SCOPE)
  set(cargf_key_${key}_computed "${arg_COMPUTED}" PARENT_SCOPE)
  set(cargf_key_${key}_doc "${doc}" PARENT_SCOPE)
  set(cargf_key_${key}_summary "${arg_SUMMARY}" PARENT_SCOPE)
  set(cargf_key_${key}_excludes "${arg_EXCLUDES}" PARENT_SCOPE)
  # Both ways: each of a pair replaces the other, whichever is declared first.
  set(replaces ${arg_EXCLUDES})
  foreach(other IN LISTS cargf_target_keys)
    if(key IN_LIST cargf_key_${other}_excludes)
      list(APPEND replaces ${other})
    elseif(other IN_LIST arg_EXCLUDES)
      set(cargf_key_${other}_replaces ${cargf_key_${other}_replaces} ${key} PARENT_SCOPE)
    endif()
  endforeach()
  set(cargf_key_${key}_replaces ${replaces} PARENT_SCOPE)
  set(cargf_target_keys ${cargf_target_keys} ${key} PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------- what it is, how it is built

cargf_target_key(DESCRIPTION value DOC "what it is, for the presets")
cargf_target_key(SYSTEM value DEFAULT Linux DOC
  "`CMAKE_SYSTEM_NAME` for it; only Linux targets are ever taken for the machine's own by native"
  "detection")
cargf_target_key(TRIPLET value DOC
  "GNU triplet of its compiler and binutils (`TRIPLET-gcc`, `TRIPLET-objdump`)")
cargf_target_key(PACKAGE_TRIPLET value
  COMPUTED [=[string(REPLACE "_" "-" fact_PACKAGE_TRIPLET "${fact_TRIPLET}")]=]
  DOC "TRIPLET as Debian's package names write it, its underscores as hyphens"
  "(`gcc-x86-64-linux-gnux32`): computed")
cargf_target_key(BINUTILS value
  COMPUTED [=[set(fact_BINUTILS "${fact_TRIPLET}-TOOL")]=]
  DOC "the names of its binutils, TOOL standing for `nm`, `objdump`, `readelf`, `ar` or `ranlib`:"
  "`TRIPLET-TOOL` (computed), or LLVM's (`llvm-TOOL`) where GNU's read none of its objects"
  "(wasm32), which the toolchain file finds in the folder of its compiler's own LLVM")
cargf_target_key(MULTIARCH value DOC
  "its Debian multiarch directory, where its libraries install under `/usr` (none for Windows)")
cargf_target_key(PROCESSOR value DOC "`CMAKE_SYSTEM_PROCESSOR` for it")
cargf_target_key(POINTER_BYTES value DOC
  "where given, the size of its pointers, which native detection by processor requires too")
cargf_target_key(BY_PROCESSOR value DEFAULT yes DOC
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
cargf_target_key(PACKAGE_GENERATOR value DEFAULT DEB DOC
  "what CPack makes of the install tree: `none` where the install tree itself is the product,"
  "with no package step (bare metal)")
cargf_target_key(CPU_FLAGS list DOC
  "the flags that choose its processor and float ABI, compiling and linking alike, where its"
  "compiler builds for many (bare metal: each is a build of its own, its archives installed"
  "into a prefix of their own)")
cargf_target_key(MEMORY list DOC
  "the flash's address and size and the RAM's, in that order, of the board that EMULATOR"
  "models, where the linker script lays the tests' programs out (bare metal: picolibc's, or with"
  "newlib, which has none, the tests' own, `tests/cortex_m_start/cortex_m.ld`; the toolchain file"
  "leaves the board to the tests, `tests/bare_metal_board.cmake`)")
cargf_target_key(NO_SHARED_LIBRARY reason SUMMARY "no shared library" DOC
  "why there is no shared library: configure leaves it out and says why, and the archives are"
  "the product; the tests and checks of the shared library are left out with it")
cargf_target_key(INSTALL_PREFIX value DEFAULT /usr DOC
  "the install prefix of its preset (`/usr`, where Debian's packages lie)")
cargf_target_key(LIBC_PACKAGE value DEFAULT libc6 DOC
  "the Debian package of its C library, which libcargf1 depends on")
cargf_target_key(PACKAGES_BESIDE_HOST value DEFAULT no DOC
  "yes where its Debian packages are also installed beside the host's own (Multi-Arch: same),"
  "which the test makes from the same source, each architecture's example against its own library")
cargf_target_key(ABI_BASELINE value DOC
  "the baseline, in `abi/`, that the shared library's interface is held to (one target's)")

# ---------------------------------------------------------------- how its programs run here

cargf_target_key(NOT_RUN reason EXCLUDES EMULATOR DOC
  "why nothing here can run its programs: they are built and checked with its binutils, and each"
  "test that would run one says why not")
cargf_target_key(EMULATOR value DOC
  "the command that runs its programs here; none where they run natively")
cargf_target_key(EMULATOR_TIMEOUT value DEFAULT 300 DOC
  "the seconds after which a program under a system emulator (bare metal), which never returns"
  "where its program does not reach its semihosted exit, or under a WebAssembly runtime, is"
  "ended, failed")
cargf_target_key(FIRMWARE_BOARD value DOC
  "where the firmware example (`examples/firmware`) has a board of QEMU's for the processor, its"
  "name (the example's FIRMWARE_BOARD): the example's tests build it against the install and run it"
  "there, reading its UART")
cargf_target_key(FIRMWARE_EMULATOR value DOC
  "the command that runs the firmware example on FIRMWARE_BOARD, its UART on standard output,"
  "until the firmware stops the board")
cargf_target_key(HOST_PROCESSORS value DOC
  "a regular expression of the host processors (`CMAKE_HOST_SYSTEM_PROCESSOR`) that run its"
  "programs themselves, where the kernel allows, through LOADER instead of EMULATOR")
cargf_target_key(LOADER value DOC
  "its dynamic loader, below `/usr/TRIPLET`, for HOST_PROCESSORS")
cargf_target_key(NO_EMULATED_THREADS reason SUMMARY "one thread under the emulator" DOC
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
cargf_target_key(PROTECTION_FLAGS list DOC
  "the compiler's flags that mark the objects for control-flow protection, so that a program"
  "built hardened keeps its protection")
cargf_target_key(PROTECTION value DOC "the control-flow protection notes that each object then carries")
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
cargf_target_key(PROFILING_DATA list DOC
  "data sections that its -pg code adds to the profiling archive, as SECTION=SIZE (readelf's"
  "hexadecimal), which nothing references")

# ---------------------------------------------------------------- its binaries

cargf_target_key(NEEDED list DEFAULT libm.so.6 libc.so.6 DOC
  "the shared library's NEEDED entries: what gives atan2f, and the C library")
cargf_target_key(PROGRAM_NEEDED list DEFAULT libc.so.6 libm.so.6 DOC
  "what a C program linked with an archive and -lm needs")
cargf_target_key(RELRO value DEFAULT yes DOC
  "whether GNU ld gives the shared library a RELRO segment there")
cargf_target_key(WRITABLE_CODE value DEFAULT 0 DOC
  "how many of the shared library's segments are writable and executable: only the one holding"
  "a PLT that the dynamic loader writes")
cargf_target_key(HELPERS_DEFINED list DOC
  "symbols that the compiler adds beside the library's code, each hidden; the code may name them")
cargf_target_key(HELPERS_NEEDED list DOC
  "symbols that the linker defines and the code names (the GOT's, the TOC's)")
cargf_target_key(FUNCTION_DESCRIPTORS value DEFAULT no DOC
  "yes where a function's symbol names its descriptor in .opd (the address of its code and its"
  "TOC), not its code, as in ELFv1: the binary check holds cargf to one descriptor there, and the"
  "budget counts the code that the descriptor points to")
cargf_target_key(DLL_NAME value DOC "the DLL's file name, which a program's import table records (Windows)")
cargf_target_key(DLL_CHARACTERISTICS list DOC
  "the DLL's characteristics, as objdump -p lists them, in its order")
cargf_target_key(DLL_IMPORTS list DOC
  "what the DLL imports, each as `DLL:FUNCTION` with DLL an extended regular expression of the"
  "DLL's name, where its C runtime is a DLL that it takes atan2f from (the UCRT): none where"
  "atan2f is linked into it")
cargf_target_key(OTHER_RUNTIME value DOC
  "the Windows target of the same processor with the other C runtime (msvcrt or ucrt), whose"
  "toolchain must not find this target's CMake package")

# ---------------------------------------------------------------- the instruction budget

cargf_target_key(BUDGET value DOC
  "most instructions of cargf, up to the one that leaves it (a landing pad not counted), in the"
  "optimized shared library and static archive")
cargf_target_key(BUDGET_THROUGH_GOT value DOC
  "the budget where the compiler takes atan2f's address from the GOT under the library's"
  "-fno-plt, where BUDGET counts a direct tail call through the PLT, which an older compiler"
  "makes there instead: configure finds which (cmake/toolchain_probes.cmake)")
cargf_target_key(LANDING value DOC
  "extended regular expression of the landing pad, where the objects carry one")
cargf_target_key(TRANSFER value DOC
  "extended regular expression of the jump or call to atan2f, which the code makes exactly once")
cargf_target_key(ALLOWED list DOC
  "extended regular expressions, one a line, of the other instructions that its ABI needs, as"
  "objdump prints them (`mnemonic operands`): moves of the parts, the frame, the way to atan2f's"
  "address, the return; registers and frame sizes free where the ABI leaves them to the compiler,"
  "but nothing that changes a part's value or touches memory other than the frame and the"
  "GOT's or TOC's entries")
cargf_target_key(LAST value DOC "extended regular expression of the instruction that leaves cargf")
cargf_target_key(TAIL_CALL value DEFAULT yes DOC
  "yes where cargf leaves by its jump to atan2f, no where it calls atan2f and returns (the ABI or"
  "the compiler makes no tail call there): the budget check holds the instruction that leaves it"
  "(LAST) to be the one to atan2f (TRANSFER), or not to be")
cargf_target_key(DELAY_SLOT value DEFAULT no DOC "yes where the instruction after the last one runs with it")
cargf_target_key(OTHER_CODE_NAMES list DOC
  "what the object's code may name besides atan2f and the helpers (HELPERS_DEFINED, HELPERS_NEEDED)")
cargf_target_key(RELOCATION value DEFAULT R_[A-Z0-9_]+ DOC
  "extended regular expression of the relocation types that objdump prints in the object's code")
cargf_target_key(FIGURE_NOTE value DOC
  "what the instruction figure (BUDGET, the landing pad, and whether it makes a tail call:"
  "cargf_target_figure) adds: what else the call runs, or what the figure's instructions do")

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
cargf_target_key(CXX_HEADERS_FROM value DOC
  "where the toolchain has no C++ library (bare metal: NO_CXX_LIBRARY, as its toolchain file"
  "finds), the C++ compiler whose C++ library's header-only parts its test programs take, in"
  "place of the compiler's own: the folders of its `<cstdint>` and `bits/c++config.h`, asked of it"
  "at configure time (`tests/bare_metal_board.cmake`)")
cargf_target_key(NO_SHARED_SEAM reason SUMMARY "no stand-in atan2f for the shared library" DOC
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

# cargf_target(NAME [LIKE BLOCK...] KEY VALUE... [ALSO_KEY VALUE...]): a target, one block of
# the table: its every fact as cargf_target_NAME_KEY, and where that came from as
# cargf_target_NAME_KEY_from (the block that states it, "BLOCK + NAME" where NAME adds to a list
# of BLOCK's, or "computed" or "default" where no block states it).
function(cargf_target name)
  cargf_block_keywords()
  cmake_parse_arguments(PARSE_ARGV 1 stated "" "${values}" "${lists}")
  cargf_block(${name})
  # Its facts that no block states: computed, or the key's default.
  foreach(key IN LISTS cargf_target_keys)
    if(key IN_LIST given)
      continue()
    elseif(cargf_key_${key}_computed)
      cmake_language(EVAL CODE "${cargf_key_${key}_computed}")
      set(from_${key} computed)
    else()
      set(fact_${key} "${cargf_key_${key}_default}")
      set(from_${key} default)
    endif()
  endforeach()
  foreach(key IN LISTS cargf_target_keys)
    set(cargf_target_${name}_${key} "${fact_${key}}" PARENT_SCOPE)
    set(cargf_target_${name}_${key}_from "${from_${key}}" PARENT_SCOPE)
  endforeach()
  set(cargf_targets ${cargf_targets} ${name} PARENT_SCOPE)
endfunction()

# cargf_base(NAME [LIKE BLOCK...] KEY VALUE... [ALSO_KEY VALUE...]): a base, what a family of
# targets shares, which they take by LIKE.
function(cargf_base name)
  cargf_block_keywords()
  cmake_parse_arguments(PARSE_ARGV 1 stated "" "${values}" "${lists}")
  cargf_block(${name})
  set(cargf_bases ${cargf_bases} ${name} PARENT_SCOPE)
endfunction()

# cargf_block_keywords(): for cmake_parse_arguments, a block's one-value keywords in `values`
# and its many-value keywords in `lists`, in the caller's scope.
macro(cargf_block_keywords)
  set(values "")
  set(lists LIKE)
  foreach(key IN LISTS cargf_target_keys)
    if(cargf_key_${key}_kind STREQUAL "list")
      list(APPEND lists ${key} ALSO_${key})
    else()
      list(APPEND values ${key})
    endif()
  endforeach()
endmacro()

# cargf_block(NAME), in cargf_target or cargf_base once it has parsed its arguments into
# stated_KEY: the block's facts, fact_KEY, and where each came from, from_KEY, for the keys
# that it states or takes from its bases, `given`; and the same, for the blocks LIKE it, as
# cargf_block_NAME_KEY, cargf_block_NAME_KEY_from and cargf_block_NAME_given, with its LIKE as
# cargf_block_NAME_like, in the scope that called cargf_target or cargf_base.
macro(cargf_block name)
  if(stated_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "cargf: block ${name}: unknown facts ${stated_UNPARSED_ARGUMENTS}")
  elseif(${name} IN_LIST cargf_targets OR ${name} IN_LIST cargf_bases)
    message(FATAL_ERROR "cargf: a second block named ${name}")
  endif()
  # What its bases give, in the order it names them, each replacing the one before.
  set(given "")
  foreach(base IN LISTS stated_LIKE)
    if(NOT base IN_LIST cargf_targets AND NOT base IN_LIST cargf_bases)
      message(FATAL_ERROR "cargf: block ${name} is LIKE ${base}, which no earlier block is")
    endif()
    foreach(key IN LISTS cargf_block_${base}_given)
      list(REMOVE_ITEM given ${key} ${cargf_key_${key}_replaces})
      list(APPEND given ${key})
      set(fact_${key} "${cargf_block_${base}_${key}}")
      set(from_${key} "${cargf_block_${base}_${key}_from}")
    endforeach()
  endforeach()
  # Then its own statements, each replacing what its bases give.
  set(stated "")
  foreach(key IN LISTS cargf_target_keys)
    if(DEFINED stated_ALSO_${key})
      if(DEFINED stated_${key} OR NOT key IN_LIST given)
        message(FATAL_ERROR "cargf: block ${name} adds to ${key} (ALSO_${key}), which it "
          "states itself, or none of its bases does")
      endif()
      set(stated_${key} ${fact_${key}} ${stated_ALSO_${key}})
      set(from_${key} "${from_${key}} + ${name}")
    elseif(DEFINED stated_${key})
      set(from_${key} ${name})
    else()
      continue()
    endif()
    foreach(other IN LISTS cargf_key_${key}_replaces)
      if(other IN_LIST stated)
        message(FATAL_ERROR "cargf: block ${name} states ${key} and ${other}, which say the same "
          "thing the other way: one or the other")
      endif()
    endforeach()
    list(APPEND stated ${key})
    list(REMOVE_ITEM given ${key} ${cargf_key_${key}_replaces})
    list(APPEND given ${key})
    set(fact_${key} "${stated_${key}}")
  endforeach()
  foreach(key IN LISTS given)
    set(cargf_block_${name}_${key} "${fact_${key}}" PARENT_SCOPE)
    set(cargf_block_${name}_${key}_from "${from_${key}}" PARENT_SCOPE)
  endforeach()
  set(cargf_block_${name}_given "${given}" PARENT_SCOPE)
  set(cargf_block_${name}_like "${stated_LIKE}" PARENT_SCOPE)
endmacro()

# x86-64 with glibc's ABI (System V): amd64, x32 and musl share its code, and so its budget.
cargf_base(x86-64
  TRIPLET x86_64-linux-gnu  PROCESSOR x86_64  POINTER_BYTES 8
  # mcount once the frame is made, or __fentry__ first thing (-mfentry, GCC 16's default with -pg).
  HOOK mcount __fentry__  HOOK_STAND_IN stand_in_hook_x86_64.S
  PROTECTION_FLAGS -fcf-protection=full  PROTECTION "x86 feature: IBT, SHSTK"
  HELPERS_NEEDED _GLOBAL_OFFSET_TABLE_
  # the parts packed in xmm0; atan2f's address in the GOT (Clang's 5; GCC 12 makes 3)
  BUDGET 5  LANDING [=[^endbr64$]=]  LAST [=[^jmp ]=]  FIGURE_NOTE "(GCC 12 makes 3)"
  TRANSFER [=[^jmp \*0x[0-9a-f]+\(%rip\)$]=]
  ALLOWED
    # moves and shuffles of the parts between vector registers
    [=[^(movaps|movups|movss|movq|movd|pshufd|shufps|unpcklps|movshdup|movsldup|insertps) (\$0x[0-9a-f]+,)?%xmm[0-9]+,%xmm[0-9]+$]=])

# The machine's own: CMakePresets.json's default preset builds it, with the system's compilers.
cargf_target(amd64  LIKE x86-64
  MULTIARCH x86_64-linux-gnu
  DESCRIPTION "64-bit x86, natively"  PRESET default  DEBIAN_PACKAGES gcc g++ binutils
  # The shared library's interface, as abidiff reads it, against its baseline in abi/.
  ABI_BASELINE libcargf.so.1.abi
  ARRIVES "packed in `xmm0`")

# A Linux target of Debian's cross toolchains (TRIPLET-gcc and glibc, the keys' defaults), its
# programs run under qemu-user: glibc's -pg calls _mcount on most processors.
cargf_base(debian-cross
  HOOK _mcount)

cargf_target(arm64  LIKE debian-cross
  TRIPLET aarch64-linux-gnu  MULTIARCH aarch64-linux-gnu  PROCESSOR aarch64  EMULATOR qemu-aarch64
  DESCRIPTION "64-bit Arm"
  ARRIVES "`s0`, `s1`"
  PROTECTION_FLAGS -mbranch-protection=standard  PROTECTION "AArch64 feature: BTI, PAC"
  # the parts in s0 and s1; atan2f's address loaded from the GOT (GCC 11 finds its page in
  # x0, GCC 12 in x16)
  BUDGET 6  LANDING [=[^bti c$]=]  LAST [=[^br ]=]
  # the tail jump through x16 or x17, which the ABI leaves to calls between modules
  TRANSFER [=[^br x1[67]$]=]
  ALLOWED
    [=[^fmov s[0-9]+, s[0-9]+$]=]
    # atan2f's GOT entry: its page, and its address loaded from there
    [=[^adrp x[0-9]+, ]=]
    [=[^ldr x1[67], \[x[0-9]+(, #[0-9]+)?\]$]=])

# 32-bit Arm's hard-float ABI (VFP), Linux's and Cortex-M's alike.
cargf_base(arm-hard-float
  ARRIVES "`s0`, `s1`"
  # the parts in s0 and s1, swapped through a third register; a tail jump
  BUDGET 4  LAST [=[^b(\.w)? ]=]
  TRANSFER [=[^b(\.w)? [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^vmov(\.f32)? s[0-9]+, s[0-9]+$]=])

# 32-bit Arm Linux, hard-float and soft-float: qemu-arm, glibc's Arm hook and its stand-in.
cargf_base(arm-linux  LIKE debian-cross
  PROCESSOR arm  EMULATOR qemu-arm
  HOOK __gnu_mcount_nc  HOOK_STAND_IN stand_in_hook_arm.S)

cargf_target(armhf  LIKE arm-linux arm-hard-float
  TRIPLET arm-linux-gnueabihf  MULTIARCH arm-linux-gnueabihf
  DESCRIPTION "32-bit Arm, hard-float (VFP)")

# armel is soft-float: arithmetic and `atan2f` raise no status flags, and `fesetround`
# accepts the directed modes but arithmetic keeps rounding to nearest. The status test detects
# both, says so, still compares flags, and checks only the modes that really round.
cargf_target(armel  LIKE arm-linux
  TRIPLET arm-linux-gnueabi  MULTIARCH arm-linux-gnueabi
  DESCRIPTION "32-bit Arm, soft-float"
  ARRIVES "`r0`, `r1` (soft-float)"
  # the parts in r0 and r1
  BUDGET 4  LAST [=[^b ]=]
  TRANSFER [=[^b [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^mov (r[0-9]+|ip), (r[0-9]+|ip)$]=])

# 32-bit x86, Linux's and Windows's alike: the parts on the stack, and a float copied through
# the x87 stack is quieted if it is a signalling NaN.
cargf_base(x86-32
  PROCESSOR i686
  ARRIVES "on the stack"
  NO_PORTABLE "a float copied through the x87 stack is quieted if it is a signalling NaN")

# i386 passes the parts on the stack, and a float copied through the x87 stack is quieted if
# it is a signalling NaN (and raises invalid): the library takes and passes them as two 32-bit
# words, and so do the tests' C callers and the stand-in `atan2f` (`tests/support/x87_words.h`);
# the portable form is refused there. A binary32 result comes back in an x87 register, which
# cannot hold a signalling NaN: the stand-ins test says so and expects what a caller can see,
# the same NaN quieted. The GOT is found through the compiler's pc thunk, which the binary check
# allows by name (hidden, local once linked).
cargf_target(i386  LIKE debian-cross x86-32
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
  UNROUNDED_RESULT "glibc's x87 atan2f leaves its result in st0 unrounded to float, and cargf returns it so"
  # i386 code finds its GOT through a call to a thunk that GCC emits beside each object as
  # a hidden function (local once linked), and names the GOT by _GLOBAL_OFFSET_TABLE_.
  HELPERS_DEFINED __x86.get_pc_thunk.ax __x86.get_pc_thunk.bx  HELPERS_NEEDED _GLOBAL_OFFSET_TABLE_
  # the parts on the stack, swapped in place; the GOT found through the pc thunk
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

cargf_target(ppc64el  LIKE debian-cross
  TRIPLET powerpc64le-linux-gnu  MULTIARCH powerpc64le-linux-gnu  PROCESSOR ppc64le  EMULATOR qemu-ppc64le
  DESCRIPTION "64-bit POWER, little-endian"
  ARRIVES "`f1`, `f2`"
  # ppc64 code names its TOC by .TOC., which the linker defines.
  HELPERS_NEEDED .TOC.
  # the parts in f1 and f2; no tail jump into another module, whose return would leave the
  # caller with the wrong TOC: so the TOC, a frame, the call and the return
  BUDGET 18  LAST [=[^blr$]=]
  TRANSFER [=[^bctrl$]=]
  ALLOWED
    # the TOC pointer, r2, from the entry address in r12
    [=[^addis r2,r12,]=]
    [=[^addi r2,r2,]=]
    # the frame: the link register, the TOC and the frame itself
    [=[^mflr r[0-9]+$]=]
    [=[^mtlr r[0-9]+$]=]
    [=[^stdu r1,-[0-9]+\(r1\)$]=]
    [=[^addi r1,r1,[0-9]+$]=]
    [=[^std r[0-9]+,-?[0-9]+\(r1\)$]=]
    [=[^ld r[0-9]+,-?[0-9]+\(r1\)$]=]
    [=[^fmr f[0-9]+,f[0-9]+$]=]
    # atan2f's address from the TOC into r12, as the ABI calls through it
    [=[^addis r12,r2,]=]
    [=[^ld r12,-?[0-9]+\(r(2|12)\)$]=]
    [=[^mtctr r12$]=]
    [=[^blr$]=]
  TAIL_CALL no)

# s390x passes a `float complex` by reference, and mips64el (n64) in `$f12`/`$f13`,
# where a C++ class of two floats would travel otherwise: the library takes the parameter as the
# C type itself, `_Complex float`.
cargf_target(s390x  LIKE debian-cross
  TRIPLET s390x-linux-gnu  MULTIARCH s390x-linux-gnu  PROCESSOR s390x  EMULATOR qemu-s390x
  DESCRIPTION "IBM Z"
  ARRIVES "by reference, `r2`"
  HOOK_STAND_IN stand_in_hook_s390x.S
  # z passed by reference: the parts loaded from it
  BUDGET 3  LAST [=[^jg ]=]
  TRANSFER [=[^jg [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^le %f[0-9]+,[0-9]+\(%r2\)$]=])

# MIPS Linux, n64 and o32 alike, with the legacy NaN encoding (a quiet NaN has the top fraction
# bit clear), as hppa has: the tables build their NaNs with `quiet_nan` and `signalling_nan`
# (`tests/support/bits.hpp`), which follow the compiler's own macros (every MIPS without
# `__mips_nan2008`).
cargf_base(mips-linux  LIKE debian-cross
  # GNU ld makes no RELRO segment for MIPS, whose dynamic loader writes the GOT in place (and
  # the lintian override says so).
  RELRO no)

# qemu's default MIPS64 processor ignores writes to the floating-point control register, so the
# emulator runs a `MIPS64R2-generic` processor.
cargf_target(mips64el  LIKE mips-linux
  TRIPLET mips64el-linux-gnuabi64  MULTIARCH mips64el-linux-gnuabi64  PROCESSOR mips64
  EMULATOR "qemu-mips64el -cpu MIPS64R2-generic"
  DESCRIPTION "64-bit MIPS, little-endian (n64)"
  ARRIVES "`$f12`, `$f13`"
  HOOK_STAND_IN stand_in_hook_mips64.S
  # the parts in $f12 and $f13; GCC makes no tail jump from n64 PIC code, which must hand the
  # callee its own $gp: so a frame for $gp and $ra, the call and the return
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

# RISC-V, Linux's and bare metal's alike: a tail call, a jump or, through t1, an indirect one.
cargf_base(riscv
  LAST [=[^(jr t1|j )]=]
  TRANSFER [=[^(jr t1|j [0-9a-f]+ <[^>]+>)$]=])

# RISC-V's hard-float ABIs (ilp32f, lp64d), Linux's and bare metal's alike.
cargf_base(riscv-hard-float  LIKE riscv
  ARRIVES "`fa0`, `fa1`"
  # the parts in fa0 and fa1
  BUDGET 5
  ALLOWED
    # the parts swapped, one through an integer register
    [=[^fmv\.(s|x\.w|w\.x) [a-z0-9]+,[a-z0-9]+$]=]
    # the tail call's address, pc-relative
    [=[^auipc t1,]=])

cargf_target(riscv64  LIKE debian-cross riscv-hard-float
  TRIPLET riscv64-linux-gnu  MULTIARCH riscv64-linux-gnu  PROCESSOR riscv64  EMULATOR qemu-riscv64
  DESCRIPTION "64-bit RISC-V"
  # atan2f reached by a direct tail call through the PLT (auipc and jr: GCC up to 15, which
  # ignores -fno-plt there), or from its GOT entry (auipc, ld and jr: GCC 16, through the
  # register it picks), whose load names the assembler's label of the auipc (.L0)
  BUDGET_THROUGH_GOT 6  FIGURE_NOTE "(6 from the GOT)"
  LAST [=[^(jr |j )]=]
  TRANSFER [=[^(jr (t[0-6]|a[0-7])|j [0-9a-f]+ <[^>]+>)$]=]
  ALSO_ALLOWED
    [=[^auipc (t[0-6]|a[0-7]),]=]
    [=[^ld (t[0-6]|a[0-7]),-?[0-9]+\((t[0-6]|a[0-7])\)$]=]
  OTHER_CODE_NAMES .L0)

cargf_target(sparc64  LIKE debian-cross
  TRIPLET sparc64-linux-gnu  MULTIARCH sparc64-linux-gnu  PROCESSOR sparc64  EMULATOR qemu-sparc64
  DESCRIPTION "64-bit SPARC"
  ARRIVES "`%f0`, `%f1`"
  # Its dynamic loader writes branches into the PLT's code, binding now or not.
  WRITABLE_CODE 1
  # the parts in %f0 and %f1, atan2f's in %f1 and %f3; a register window for the call, given
  # back in its delay slot, so that atan2f returns straight to cargf's caller (the linker makes
  # the call a branch, which leaves the return address alone)
  BUDGET 4  LAST [=[^(call|b) ]=]  DELAY_SLOT yes
  TRANSFER [=[^(call|b) [0-9a-f]+ <(cargf\+0x[0-9a-f]+|atan2f@plt)>$]=]
  ALLOWED
    [=[^save %sp, -[0-9]+, %sp$]=]
    [=[^fmovs %f[0-9]+, %f[0-9]+$]=]
    [=[^restore$]=])

# m68k returns a float in the 68881's `fp0`, which quiets a signalling NaN, and at extended
# precision, so glibc's `atan2f` reports no range error where the stored result underflows to
# zero; qemu-m68k keeps no status flag at all. The tests say so and expect what a caller sees.
# Its `_mcount` reads the caller through the frame pointer, so the profiling archive keeps one
# there. GCC makes no position-independent executables by default for m68k and hppa: the test
# programs ask for them (`check_pie_supported`). clang 14 builds m68k code without the 68881 and
# has no hppa target: the clang++ test says so and is skipped there.
cargf_target(m68k  LIKE debian-cross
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
  PROFILING_FLAGS -fno-omit-frame-pointer
  # the parts on the stack, swapped in place as words, never through the FPU
  BUDGET 4  LAST [=[^bra]=]
  TRANSFER [=[^bra[lw]? [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^movel %sp@\([0-9]+\),%d[0-7]$]=]
    [=[^movel %sp@\([0-9]+\),%sp@\([0-9]+\)$]=]
    [=[^movel %d[0-7],%sp@\([0-9]+\)$]=])

cargf_target(hppa  LIKE debian-cross
  TRIPLET hppa-linux-gnu  MULTIARCH hppa-linux-gnu  PROCESSOR parisc  EMULATOR qemu-hppa
  DESCRIPTION "PA-RISC, 32-bit"
  ARRIVES "`r25`, `r26`"
  # Its PLT holds the descriptors beside the code that reads them.
  WRITABLE_CODE 1
  # the parts in r25 (real) and r26; PA-RISC moves no word between general and floating-point
  # registers but through memory, so both are stored in a frame and loaded into fr5 and fr4.
  # GCC makes no tail call from 32-bit PIC code into another module: so a frame, with the
  # return pointer, r4 and the PIC register r19 saved, the call and the return. The call goes
  # to the linker's import stub, which has no symbol (objdump names it after the nearest).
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

# 32-bit MIPS (o32): qemu's default 32-bit processor honours every rounding mode and keeps the
# flags. o32 passes a `float complex` in the integer registers `$a0`/`$a1`; the library's
# parameter, the C type itself, takes it so and moves the parts into `atan2f`'s `$f14`/`$f12`.
# qemu's legacy-NaN FPU returns its default NaN, 0x7fbfffff, for every arithmetic result from a
# NaN operand, so no payload comes back from `atan2f` there; the tests compare with `atan2f` on
# the same bits. The `-pg` code moves `$ra` to `$at` and takes 8 bytes of stack before it calls
# `_mcount`, which gives them back: the stand-in hook is assembly (`stand_in_hook_mips32.S`).
cargf_target(mipsel  LIKE mips-linux
  TRIPLET mipsel-linux-gnu  MULTIARCH mipsel-linux-gnu  PROCESSOR mips  EMULATOR qemu-mipsel
  DESCRIPTION "32-bit MIPS, little-endian (o32)"
  ARRIVES "`$a0`, `$a1` (o32: integer registers)"
  HOOK_STAND_IN stand_in_hook_mips32.S
  # o32 code computes its GOT pointer from _gp_disp, which the linker resolves at each use; the
  # binary and budget checks allow it by name.
  HELPERS_NEEDED _gp_disp
  # the parts in $a0 and $a1, moved into atan2f's $f14 and $f12; o32 PIC code finds the GOT
  # through its own $gp, which it computes from _gp_disp and its own address in $t9
  BUDGET 7  LAST [=[^jr t9$]=]  DELAY_SLOT yes
  TRANSFER [=[^jr t9$]=]
  ALLOWED
    [=[^lui gp,]=]
    [=[^addiu gp,gp,]=]
    [=[^addu gp,gp,t9$]=]
    [=[^mtc1 [a-z0-9]+,\$f[0-9]+$]=]
    [=[^lw t9,-?[0-9]+\(gp\)$]=]
  FIGURE_NOTE "(3 compute `$gp`)")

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
  TRIPLET powerpc-linux-gnu  MULTIARCH powerpc-linux-gnu  PROCESSOR ppc  EMULATOR qemu-ppc
  DESCRIPTION "32-bit PowerPC, big-endian (a Debian port)"
  ARRIVES "`r3`, `r4` (integer registers)"
  HOOK_STAND_IN stand_in_hook_ppc32.S
  # the parts in r3 and r4, which reach atan2f's f2 and f1 only through memory (no moves
  # between the register files before POWER8), so a frame; r30 pointed at the object's .got2,
  # where atan2f's address is; and no tail jump, since r30 must be the caller's again when it
  # returns: so the call and the return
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
  # Debian's GCC makes secure-PLT code, clang 14 BSS-PLT code by default; one BSS-PLT object
  # makes the whole program BSS-PLT, where the library's calls through the GOT (-fno-plt)
  # have no place.
  CLANG_FLAGS -msecure-plt
  CLANG_WRONG_ABI "clang 14 passes a float complex by reference in r3, GCC (and so the C library and this library) in r3 and r4 (LLVM issue 56023)"
  TAIL_CALL no)

# ppc64 (a Debian port, big-endian ELFv1) passes a `float complex` in `f1`/`f2` and names
# each function by its descriptor in `.opd` (the address of its code and its TOC; `nm` shows `D
# cargf`, objdump calls the code `.cargf`): with `FUNCTION_DESCRIPTORS yes` the binary check
# holds `cargf` to one descriptor in `.opd`, alone there, and finds the example's own `cargf` as
# `D`; the budget reads the descriptor (its contents in the shared library, its relocation in an
# object), counts the code it points to, and follows the object's TOC entry to `atan2f`. Its
# `_mcount` is called as an ordinary function.
cargf_target(ppc64  LIKE debian-cross
  TRIPLET powerpc64-linux-gnu  MULTIARCH powerpc64-linux-gnu  PROCESSOR ppc64  EMULATOR qemu-ppc64
  DESCRIPTION "64-bit POWER, big-endian, ELFv1 (a Debian port)"
  ARRIVES "`f1`, `f2`"
  FUNCTION_DESCRIPTORS yes
  # ELFv1: the parts in f1 and f2, swapped through f0; atan2f reached through its descriptor,
  # whose address is in the object's TOC (the linker turns the TOC's high half into a nop
  # where it is 0), and as on ppc64el no tail jump: so the TOC kept, a frame, the call and
  # the return. In an object the code names the TOC, whose entry names atan2f.
  BUDGET 18  LAST [=[^blr$]=]
  TRANSFER [=[^bctrl$]=]
  ALLOWED
    # the frame: the link register and the TOC
    [=[^mflr r[0-9]+$]=]
    [=[^mtlr r[0-9]+$]=]
    [=[^stdu r1,-[0-9]+\(r1\)$]=]
    [=[^addi r1,r1,[0-9]+$]=]
    [=[^std r[0-9]+,-?[0-9]+\(r1\)$]=]
    [=[^ld r[0-9]+,-?[0-9]+\(r1\)$]=]
    [=[^fmr f[0-9]+,f[0-9]+$]=]
    # atan2f's descriptor from the TOC, in the scratch registers: its code and its TOC
    [=[^addis r(9|1[0-2]),r2,]=]
    [=[^nop$]=]
    [=[^ld (r2|r9|r1[0-2]),-?[0-9]+\(r(2|9|1[0-2])\)$]=]
    [=[^mtctr r(9|1[0-2])$]=]
    [=[^blr$]=]
  OTHER_CODE_NAMES .toc
  TAIL_CALL no)
# Static programs crash in qemu-alpha 7.2: the test programs link the C library dynamically,
# as they do everywhere. Alpha raises inexact only from instructions built to
# (`-mieee-with-inexact`), and its libm's `atan2f` raises none: the status test says so and
# still expects underflow and invalid.
cargf_target(alpha  LIKE debian-cross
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
  NEEDED libm.so.6.1 libc.so.6.1  PROGRAM_NEEDED libc.so.6.1 libm.so.6.1  LIBC_PACKAGE libc6.1
  # the parts in $f16 and $f17; GCC makes no tail jump to another module's function, whose $gp
  # may differ: so $gp from $t12, a frame for $ra, the call, $gp again and the return.
  # objdump names Alpha's relocations without R_ALPHA_; GPDISP and LITUSE name .text, where
  # the instruction paired with theirs lies.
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

cargf_target(sh4  LIKE debian-cross
  # qemu-sh4 10 and 11 run its glibc programs, dynamic and static; 7.2 runs none (static ones
  # spin in __libc_start_main, dynamic ones crash in ld.so): configure finds which.
  TRIPLET sh4-linux-gnu  MULTIARCH sh4-linux-gnu  PROCESSOR sh4  EMULATOR qemu-sh4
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

# amd64's processor and code, and so its budget (the GOT's entries are 8 bytes on x32 too), with
# 4-byte pointers: told apart by its multiarch directory.
# Debian's x32 libm.a is a linker script naming paths that do not exist: only a -static -lm
# link breaks, and nothing here makes one.
cargf_target(x32  LIKE debian-cross x86-64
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
  MULTIARCH x86_64-linux-musl  BY_PROCESSOR no
  C_LIBRARY musl  PRESET native-toolchain  TOOLCHAIN musl.cmake  DEBIAN_PACKAGES musl-tools
  NO_CXX_LIBRARY "musl-tools gives C alone: there is no C++ library for musl here"
  DESCRIPTION "64-bit x86 with musl's C library"
  ARRIVES "packed in `xmm0`, as on amd64"
  NO_PROFILER "musl's C library has no profiler hook (mcount) and no gcrt1.o"
  # musl's libm is empty: its libc gives atan2f, and everything else.
  NEEDED libc.so  PROGRAM_NEEDED libc.so)

# Windows through MinGW-w64 (Debian's g++-mingw-w64-*, GCC 12), its programs run under wine
# 8.0, linked with the old C runtime, msvcrt.dll. MinGW-w64's own atan2f (in one of its C
# runtime's archives, which cmake/windows.cmake finds, linked statically: its libm is an empty
# stub) is x87 code on both: it quiets a signalling NaN and raises invalid itself, so that only
# the stand-in atan2f can show the bits that cargf passes; and a DLL links it into itself, and
# so imports nothing.
cargf_base(windows
  SYSTEM Windows  TOOLCHAIN mingw-w64.cmake  EMULATOR wine
  C_LIBRARY msvcrt
  PACKAGE_GENERATOR ZIP  INSTALL_PREFIX [=[${sourceDir}/install/${presetName}]=]
  # MinGW-w64's atan2f reports no range error where its result underflows to zero.
  UNDERFLOW_TO_ZERO_ERRNO 0
  DLL_NAME libcargf-1.dll
  NO_SHARED_SEAM "the DLL binds atan2f when it is linked, to MinGW-w64's, inside itself: no program's atan2f can stand in for it (the archives, which hold the same code, are checked at the seam)"
  NO_LTO_STAND_IN "MinGW-w64's <complex.h> declares cargf const, a function that touches no memory: a program's link-time optimization may then move its calls past the reads of what a stand-in atan2f records")

# Clang on a MinGW-w64 sysroot, with the linker and the compiler runtime of its GCC
# (cmake/toolchains/mingw-w64.cmake). Clang's -pg calls mcount, which MinGW-w64's libgmon does
# not define; with -mfentry it calls __fentry__, as GCC does. It makes GCC's code, and so has
# GCC's budget.
cargf_base(windows-clang
  COMPILER clang  COMPILER_TARGET x86_64-w64-windows-gnu
  PROFILING_FLAGS -mfentry
  FIGURE_NOTE "(the same code as GCC's)")

# windows-x64 passes a `float complex` as 8 bytes in `rcx`, not packed in `xmm0` as System V
# does, though `__x86_64__` is defined: the vector form is not built on `_WIN32`, the portable
# form is (4 instructions, GCC and Clang alike; Clang passes the vector form's vector by
# reference, and it crashes).
cargf_target(windows-x64  LIKE windows
  TRIPLET x86_64-w64-mingw32  PROCESSOR x86_64
  DESCRIPTION "Windows x64, MinGW-w64 GCC"
  # The toolchain, wine, and CPack's ZIP with its check's unzip.
  DEBIAN_PACKAGES gcc-mingw-w64-x86-64-win32 g++-mingw-w64-x86-64-win32
    binutils-mingw-w64-x86-64 wine wine64 zip unzip
  ARRIVES "`rcx`, as one 8-byte word"
  # Called at the function's entry, before anything is saved.
  HOOK __fentry__  HOOK_STAND_IN stand_in_hook_x86_64.S
  RELOCATION [=[IMAGE_REL_[A-Z0-9_]+]=]
  DLL_CHARACTERISTICS HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT
  OTHER_RUNTIME windows-x64-ucrt
  NO_CLANG_CXX_HEADER "clang++ builds this whole suite for Windows x64: the windows-x64-clang preset"
  # the parts as one word in rcx, split into xmm1 and xmm0; atan2f linked in, reached directly
  BUDGET 4  LAST [=[^jmp ]=]
  TRANSFER [=[^jmp [0-9a-f]+ <(atan2f|cargf\+0x[0-9a-f]+)>$]=]
  ALLOWED
    # the word split: its high half shifted down, each half moved into a vector register
    [=[^(movd|movq) %[er][a-z0-9]+,%xmm[0-9]+$]=]
    [=[^mov %[er][a-z0-9]+,%[er][a-z0-9]+$]=]
    [=[^shr \$0x20,%r[a-z0-9]+$]=])

cargf_target(windows-x64-clang  LIKE windows-x64 windows-clang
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
# packages. The same code as windows-x64's: its jump reaches atan2f through the import thunk
# that the linker makes in the DLL, whose one instruction the figure adds.
cargf_target(windows-x64-ucrt  LIKE windows-x64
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
  # The UCRT's math API set, or ucrtbase.dll itself, as the toolchain's import library names it.
  DLL_IMPORTS [=[(api-ms-win-crt-math-l1-1-0|ucrtbase)\.dll:atan2f]=]
  OTHER_RUNTIME windows-x64
  NO_CLANG_CXX_HEADER "clang++ builds this whole suite for Windows x64 with the UCRT: the windows-x64-ucrt-clang preset"
  FIGURE_NOTE "+ 1 in the import thunk")

cargf_target(windows-x64-ucrt-clang  LIKE windows-x64-ucrt windows-clang
  DESCRIPTION "Windows x64, UCRT, Clang on the MinGW-w64 sysroot"
  ALSO_DEBIAN_PACKAGES clang
  FIGURE_NOTE "+ 1 in the import thunk (the same code as GCC's)")

# windows-x86 names C functions with a `_` prefix (`SYMBOL_PREFIX`,
# `__USER_LABEL_PREFIX__`): the word form's label for `atan2f`, the tests' labels
# (`x87_words.h`), the stand-in hook's C name (the table's `_mcount` without it), the
# instruction budget and the binary checks take it.
# The portable form is refused there, as on i386. MinGW-w64's x87 `atan2f` leaves its result
# unrounded in `st0` (`UNROUNDED_RESULT`): the examples printed as doubles show more digits, so
# the install-tree and gprof checks compare their calls, and say so.
cargf_target(windows-x86  LIKE windows x86-32
  TRIPLET i686-w64-mingw32
  DESCRIPTION "Windows x86, MinGW-w64 GCC"
  # wine32:i386 runs its 32-bit programs; where it does not install (unstable's mirror lacks
  # its dependencies), wine 10's wine64 runs them itself (WoW64).
  DEBIAN_PACKAGES gcc-mingw-w64-i686-win32 g++-mingw-w64-i686-win32 binutils-mingw-w64-i686 wine wine32:i386|wine64 zip unzip
  # C names take a "_" there: the instrumentation's _mcount is what C calls mcount. GCC calls
  # it after the frame is set up, as an ordinary function: the stand-in is C++.
  HOOK _mcount  SYMBOL_PREFIX _
  RELOCATION [=[(DISP32|dir32)]=]
  DLL_CHARACTERISTICS DYNAMIC_BASE NX_COMPAT
  UNROUNDED_RESULT "MinGW-w64's x87 atan2f leaves its result in st0 unrounded to float, and cargf returns it so"
  NO_CLANG_CXX_HEADER "no clang is set up for i686-w64-windows-gnu here: Windows x86 is built by GCC alone"
  # the parts on the stack, swapped in place; atan2f linked in, reached directly
  BUDGET 5  LAST [=[^jmp ]=]
  TRANSFER [=[^jmp [0-9a-f]+ <(_atan2f|_cargf\+0x[0-9a-f]+)>$]=]
  ALLOWED
    [=[^mov 0x[0-9a-f]+\(%esp\),%e(ax|bx|cx|dx|si|di)$]=]
    [=[^mov %e(ax|bx|cx|dx|si|di),0x[0-9a-f]+\(%esp\)$]=])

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
  TRIPLET arm-none-eabi  PROCESSOR arm
  # (unstable's C++ library for picolibc is libstdc++-arm-none-eabi)
  DEBIAN_PACKAGES gcc-arm-none-eabi picolibc-arm-none-eabi
    libstdc++-arm-none-eabi-picolibc|libstdc++-arm-none-eabi qemu-system-arm
  HOOK __gnu_mcount_nc  HOOK_STAND_IN stand_in_hook_thumb.S
  NO_PROFILER_RUNTIME "picolibc gives no profiler hook and no gmon.out: the firmware supplies __gnu_mcount_nc")

# The MPS2 boards' SSRAM (AN385, AN386): 4 MiB for code at 0, 4 MiB for data at 0x20000000.
cargf_base(mps2
  MEMORY 0x00000000 0x400000 0x20000000 0x400000)

cargf_target(cortex-m4f  LIKE cortex-m mps2 arm-hard-float
  DESCRIPTION "Arm Cortex-M4F, hard float, bare metal (picolibc)"
  CPU_FLAGS -mcpu=cortex-m4 -mfloat-abi=hard -mfpu=fpv4-sp-d16
  EMULATOR "qemu-system-arm -M mps2-an386 -cpu cortex-m4 -nographic -semihosting-config enable=on,target=native -kernel"
  FIRMWARE_BOARD mps2-an386  FIRMWARE_EMULATOR "qemu-system-arm -M mps2-an386 -cpu cortex-m4 -nographic -no-reboot -kernel")

# Soft float: the parts in r0 and r1. picolibc's <fenv.h> names no flag and no mode but to
# nearest there: the status test says so and compares bits and errno.
cargf_target(cortex-m3  LIKE cortex-m mps2
  DESCRIPTION "Arm Cortex-M3, soft float, bare metal (picolibc)"
  CPU_FLAGS -mcpu=cortex-m3
  EMULATOR "qemu-system-arm -M mps2-an385 -cpu cortex-m3 -nographic -semihosting-config enable=on,target=native -kernel"
  FIRMWARE_BOARD mps2-an385  FIRMWARE_EMULATOR "qemu-system-arm -M mps2-an385 -cpu cortex-m3 -nographic -no-reboot -kernel"
  ARRIVES "`r0`, `r1` (soft float)"
  # the parts in r0 and r1, swapped through r3; a tail jump
  BUDGET 4  LAST [=[^b(\.w)? ]=]
  TRANSFER [=[^b(\.w)? [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^mov r[0-9]+, r[0-9]+$]=])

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
# board), whose memory is smaller: 256 KiB of flash at 0, 16 KiB of RAM at 0x20000000. GCC
# makes no tail call there (b reaches only 2 KiB): a frame for lr, the call and the return.
cargf_target(cortex-m0  LIKE cortex-m
  DESCRIPTION "Arm Cortex-M0, soft float, bare metal (picolibc)"
  CPU_FLAGS -mcpu=cortex-m0
  EMULATOR "qemu-system-arm -M microbit -nographic -semihosting-config enable=on,target=native -kernel"
  FIRMWARE_BOARD microbit  FIRMWARE_EMULATOR "qemu-system-arm -M microbit -nographic -no-reboot -kernel"
  MEMORY 0x00000000 0x40000 0x20000000 0x4000
  ARRIVES "`r0`, `r1` (soft float)"
  # the parts in r0 and r1, swapped through r3 by flag-setting moves (adds #0); a frame for
  # lr, the call and the return
  BUDGET 6  LAST [=[^pop \{(r[0-9]+, )?pc\}$]=]
  TRANSFER [=[^bl [0-9a-f]+ <[^>]+>$]=]
  ALLOWED
    [=[^push \{(r[0-9]+, )?lr\}$]=]
    [=[^adds r[0-9]+, r[0-9]+, #0$]=]
    [=[^movs? r[0-9]+, r[0-9]+$]=]
    [=[^pop \{(r[0-9]+, )?pc\}$]=]
  TAIL_CALL no)

# ARMv8-M Mainline with its single-precision FPU, hard float, under QEMU's MPS2 AN505, which
# starts the processor in its secure state with the vector table at 0x10000000: its code in
# the secure alias of SSRAM1 (4 MiB at 0x10000000), its data in SSRAM2's (2 MiB at 0x38000000).
cargf_target(cortex-m33  LIKE cortex-m arm-hard-float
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
cargf_base(riscv-bare-metal  LIKE bare-metal riscv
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

# qemu-system-riscv32's and qemu-system-riscv64's virt boards, for rv32 and rv64 code.
cargf_base(rv32-virt  LIKE riscv-bare-metal
  PROCESSOR riscv32
  EMULATOR "qemu-system-riscv32 -M virt -bios none -nographic -semihosting-config enable=on,target=native -kernel"
  FIRMWARE_EMULATOR "qemu-system-riscv32 -M virt -bios none -nographic -kernel")
cargf_base(rv64-virt  LIKE riscv-bare-metal
  PROCESSOR riscv64
  EMULATOR "qemu-system-riscv64 -M virt -bios none -nographic -semihosting-config enable=on,target=native -kernel"
  FIRMWARE_EMULATOR "qemu-system-riscv64 -M virt -bios none -nographic -kernel")

cargf_target(rv32imafc  LIKE rv32-virt riscv-hard-float
  DESCRIPTION "RISC-V rv32imafc (ilp32f), bare metal (picolibc)"
  CPU_FLAGS -march=rv32imafc -mabi=ilp32f)

# The same code as rv32imafc's, with doubles in the registers too; medany, to link at 0x80000000.
cargf_target(rv64gc  LIKE rv64-virt riscv-hard-float
  DESCRIPTION "RISC-V rv64gc (lp64d), bare metal (picolibc)"
  CPU_FLAGS -march=rv64gc -mabi=lp64d -mcmodel=medany)

# Soft float: the parts in a0 and a1. picolibc's <fenv.h> names no flag there, and its
# fegetround and fesetround answer -ENOTSUP: the status test says so and checks the bits and
# errno as arithmetic rounds, to nearest.
cargf_target(rv32imac  LIKE rv32-virt
  DESCRIPTION "RISC-V rv32imac (ilp32, soft float), bare metal (picolibc)"
  CPU_FLAGS -march=rv32imac -mabi=ilp32
  ARRIVES "`a0`, `a1` (soft float)"
  BUDGET 5
  ALLOWED
    # the parts swapped through a third register
    [=[^mv [a-z0-9]+,[a-z0-9]+$]=]
    [=[^auipc t1,]=])

# Soft float, 64-bit: a float complex is one doubleword, in a0, its real part in the low half.
cargf_target(rv64imac  LIKE rv64-virt
  DESCRIPTION "RISC-V rv64imac (lp64, soft float), bare metal (picolibc)"
  CPU_FLAGS -march=rv64imac -mabi=lp64 -mcmodel=medany
  ARRIVES "one register, `a0`: the real part in its low 32 bits, the imaginary part in its high"
  ALLOWED
    # the real part's copy, and the imaginary part shifted down from the high half
    [=[^mv [a-z0-9]+,[a-z0-9]+$]=]
    [=[^srli? [a-z0-9]+,[a-z0-9]+,0x20$]=]
    [=[^auipc t1,]=]
  BUDGET 4)

# What WebAssembly's two targets share: wasm32 objects, read by LLVM's binutils; musl's math
# functions (wasi-libc's and Emscripten's C libraries both take theirs); archives installed into
# a prefix of their own; a float complex passed by reference; no -pg (clang drops it for wasm),
# but clang's code generator's (-Xclang -pg), which calls __mcount first thing, as an ordinary
# function, which the program supplies; and no tail call.
cargf_base(wasm32
  PROCESSOR wasm32  BINUTILS llvm-TOOL  LIBM musl
  PACKAGE_GENERATOR none  INSTALL_PREFIX [=[${sourceDir}/install/${presetName}]=]
  EMULATOR_TIMEOUT 120
  ARRIVES "by reference: the address of the caller's 8-byte copy, in the first parameter"
  HOOK __mcount
  PROFILING_FLAGS "SHELL:-Xclang -pg"
  # the address of the parts' copy, each part loaded from it, the call and the end
  BUDGET 6  LAST [=[^end$]=]
  TRANSFER [=[^call [0-9]+$]=]
  ALLOWED
    [=[^local\.get 0$]=]
    [=[^f32\.load [04]$]=]
    [=[^end$]=]
  RELOCATION R_WASM_[A-Z0-9_]+
  TAIL_CALL no)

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

# cargf_target_facts(NAME): cargf_fact_KEY for every fact of target NAME, in the caller's scope.
function(cargf_target_facts name)
  if(NOT name IN_LIST cargf_targets)
    message(FATAL_ERROR "cargf: unknown target '${name}'; known: ${cargf_targets}")
  endif()
  foreach(key IN LISTS cargf_target_keys)
    set(cargf_fact_${key} "${cargf_target_${name}_${key}}" PARENT_SCOPE)
  endforeach()
endfunction()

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

# cargf_target_runs(NAME RUN PACKAGES LEFT_OUT): what runs on target NAME, for BUILDING.md's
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
