#!/bin/bash
# SPDX-License-Identifier: MIT
# The firmware example (examples/firmware) as a user builds it, by USE:
#   find-package      its CMake project, by docs/firmware.md's block "cmake" as it is written,
#                     with the install as its PREFIX and the target's own CARGF_TARGET and
#                     FIRMWARE_BOARD for the Cortex-M4F's (whose toolchain file must be this build's)
#   add_subdirectory  the same, with the block's other way in place of cargf_DIR: cargf's
#                     source built as a part of it (CARGF_SOURCE_DIR)
#   compiler-line     the compiler alone, as the page writes the line: the
#                     processor's and the C library's flags (C_FLAGS), pkg-config's flags of the
#                     install's cargf_static, the board's sources and linker script
#   readme            the page's own block for the target, "firmware-TARGET", as it is written,
#                     with the install as its PREFIX: its lines up to QEMU's build the firmware,
#                     and QEMU's line runs it
# The page's blocks run in a clone (a view of SOURCE_DIR).
# for the target's board (fact_FIRMWARE_BOARD). Its link map must show cargf from this
# library's archive, never the C library's, before it runs (support/run_semihosted.sh proves
# it from the map and the symbol table); then it runs under fact_FIRMWARE_EMULATOR, and what
# its UART writes must be examples/firmware/firmware.expected.
#
# usage: check_firmware.sh --use=USE --source=SOURCE_DIR --prefix=PREFIX --libdir=LIBDIR
#          --toolchain=TOOLCHAIN_FILE --cc=C_COMPILER --c-flags=C_FLAGS --scratch=SCRATCH_DIR
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"
source "$FACTS"

arguments use source prefix libdir toolchain cc c_flags scratch -- "$@"
example=$source/examples/firmware
build=$scratch/$use
rm -rf "$build" && mkdir -p "$build"
firmware=$build/firmware.elf
page=$source/docs/firmware.md
export PREFIX=$prefix

case $use in
  find-package | add_subdirectory)
    # The block's commands for this test: run in the clone, for this target and its board
    # in place of the Cortex-M4F's.
    clone_view "$source" "$build"
    firmware=$build/build/firmware/firmware.elf
    capture recipe named_block "$page" cmake
    recipe=$(sed -E -e "s/-DCARGF_TARGET=cortex-m4f( |\$)/-DCARGF_TARGET=$fact_TARGET\1/" \
      -e "s/-DFIRMWARE_BOARD=mps2-an386( |\$)/-DFIRMWARE_BOARD=$fact_FIRMWARE_BOARD\1/" <<<"$recipe")
    if [[ $use == add_subdirectory ]]; then
      # The block's comment: "or, in place of cargf_DIR:  -DCARGF_SOURCE_DIR=...".
      other=$(sed -n 's/^#.* in place of cargf_DIR: *\(-D[^ ]*\)$/\1/p' <<<"$recipe")
      [[ -n $other ]] || fail "the page's CMake block gives no other way in place of cargf_DIR"
      recipe=$(sed "s|-Dcargf_DIR=[^ ]*|$other|" <<<"$recipe")
    fi
    expect_recipe_toolchain "$recipe" "$toolchain" "$build"
    expect "the page's CMake block: its target and board" \
      "$(recipe_option CARGF_TARGET "$recipe") $(recipe_option FIRMWARE_BOARD "$recipe")" \
      "$fact_TARGET $fact_FIRMWARE_BOARD"
    (cd "$build" && bash -euo pipefail <<<"$recipe") >"$build.build.log" 2>&1 ||
      fail "the page's CMake block does not build the firmware (log: $build.build.log)"
    ;;
  compiler-line)
    case $fact_FIRMWARE_BOARD in
      mps2-*) board_sources=(board_mps2.c start_cortex_m.c) script=mps2.ld ;;
      microbit) board_sources=(board_microbit.c start_cortex_m.c) script=microbit.ld ;;
      virt) board_sources=(board_virt.c start_riscv.S) script=virt.ld ;;
      *) fail "no board '$fact_FIRMWARE_BOARD' in $example" ;;
    esac
    export PKG_CONFIG_LIBDIR=$libdir/pkgconfig PKG_CONFIG_PATH=
    capture cflags pkg-config --cflags cargf_static
    capture libs pkg-config --libs cargf_static
    # (In the example's folder, where the board's script finds the cortex_m.ld it includes.)
    # shellcheck disable=SC2086 # the flags are words, as a shell line gives them
    (cd "$example" && "$cc" $c_flags -O2 $cflags -o "$firmware" firmware.c "${board_sources[@]}" \
      -nostartfiles -T "$script" $libs -Wl,-Map="$firmware.map") >"$build.build.log" 2>&1 ||
      fail "the compiler's line does not link the firmware (log: $build.build.log)"
    ;;
  readme)
    capture recipe named_block "$page" "firmware-$fact_TARGET"
    build_lines=$(lines_before '^qemu-' "$recipe")
    run_line=$(sed -n 's/^\(qemu-.* -kernel\) firmware[.]elf$/\1/p' <<<"$recipe")
    [[ -n $run_line ]] || fail "the page's block ends with no QEMU line that runs firmware.elf"
    clone_view "$source" "$build"
    (cd "$build" && bash -euo pipefail <<<"$build_lines") >"$build.build.log" 2>&1 ||
      fail "the page's block does not build the firmware (log: $build.build.log)"
    fact_FIRMWARE_EMULATOR=$run_line
    ;;
  *) fail "--use is '$use'" ;;
esac

# The map names the archive that its one cargf came from.
[[ -f $firmware.map ]] || fail "no link map $firmware.map"
capture definition awk 'NF == 2 && $2 == "cargf" { print previous } { previous = $NF }' "$firmware.map"
expect "the archive member whose cargf the firmware's map names" \
  "$(sed -E 's|.*/||; s/[.]obj[)]$/.o)/' <<<"$definition")" "libcargf.a(s_cargf.cpp.o)"

read -r -a emulator <<<"$fact_FIRMWARE_EMULATOR"
status=0
output=$(bash "$source/tests/support/run_semihosted.sh" "$NM" "$fact_EMULATOR_TIMEOUT" "${emulator[@]}" "$firmware") || status=$?
expect "the firmware's run under ${emulator[0]} ${emulator[2]}, proven first" "$status" "0"
expect "what the firmware writes through the board's UART" "$output" "$(cat "$example/firmware.expected")"
finish
