#!/bin/bash
# SPDX-License-Identifier: MIT
# The firmware example (examples/firmware) as a user builds it, by USE:
#   find-package      its CMake project, by the README's CMake block as it is written, with
#                     PREFIX/cortex-m4f the install PREFIX and the target's own CARGF_TARGET and
#                     FIRMWARE_BOARD for the Cortex-M4F's (whose toolchain file must be this build's)
#   add_subdirectory  the same, with the block's other way in place of cargf_DIR: cargf's
#                     source built as a part of it (CARGF_SOURCE_DIR)
#   compiler-line     the compiler alone, as the README writes the line: the
#                     processor's and the C library's flags (C_FLAGS), pkg-config's flags of the
#                     install's cargf_static, the board's sources and linker script
#   readme            the README's own recipe, its block "By the compiler alone" (the second),
#                     as it is written, with PREFIX/TARGET the install (for the target it names):
#                     its lines up to QEMU's build the firmware, and QEMU's line runs it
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
firmware_section="Firmware: Cortex-M and RISC-V, with picolibc or newlib"  # README.md's

case $use in
  find-package | add_subdirectory)
    # The block's commands for this test: run from cargf's source, its build folder this
    # test's, the install PREFIX, and this target and its board for the Cortex-M4F's.
    capture recipe recipe_block "$source/README.md" 4 "$firmware_section"
    recipe=$(sed -E -e "s|build/firmware|$build|g" -e "s|PREFIX/cortex-m4f/|$prefix/|g" -e "s|CARGF_SOURCE\b|$source|g" \
      -e "s/-DCARGF_TARGET=cortex-m4f( |\$)/-DCARGF_TARGET=$fact_TARGET\1/" \
      -e "s/-DFIRMWARE_BOARD=mps2-an386( |\$)/-DFIRMWARE_BOARD=$fact_FIRMWARE_BOARD\1/" <<<"$recipe")
    if [[ $use == add_subdirectory ]]; then
      # The block's comment: "or, in place of cargf_DIR:  -DCARGF_SOURCE_DIR=...".
      other=$(sed -n 's/^#.* in place of cargf_DIR: *\(-D[^ ]*\)$/\1/p' <<<"$recipe")
      [[ -n $other ]] || fail "the README's CMake block gives no other way in place of cargf_DIR"
      recipe=$(sed "s|-Dcargf_DIR=[^ ]*|$other|" <<<"$recipe")
    fi
    expect_recipe_toolchain "$recipe" "$toolchain"
    expect "the README's CMake block: its target and board" \
      "$(recipe_option CARGF_TARGET "$recipe") $(recipe_option FIRMWARE_BOARD "$recipe")" \
      "$fact_TARGET $fact_FIRMWARE_BOARD"
    (cd "$source" && bash -euo pipefail -c "$recipe") >"$build.build.log" 2>&1 ||
      fail "the README's CMake block does not build the firmware (log: $build.build.log)"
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
    capture recipe recipe_block "$source/README.md" 2 "$firmware_section"
    recipe=${recipe//PREFIX\/$fact_TARGET/$prefix}
    build_lines=$(sed '/^qemu-/,$d' <<<"$recipe")
    run_line=$(sed -n 's/^\(qemu-.* -kernel\) firmware[.]elf$/\1/p' <<<"$recipe")
    [[ -n $run_line ]] || fail "the README's recipe ends with no QEMU line that runs firmware.elf"
    cp "$example"/* "$build/"
    (cd "$build" && bash -euo pipefail -c "$build_lines") >"$build.build.log" 2>&1 ||
      fail "the README's recipe does not build the firmware (log: $build.build.log)"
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
