#!/bin/bash
# SPDX-License-Identifier: MIT
# docs/linux-cross.md's recipe as a user runs it, for the target it is written for, in a clone
# (a view of SOURCE_DIR) with this test's install of the build BUILD_DIR as its PREFIX: its
# block "pkg-config" builds the example and shows which cargf it took, which must be what the
# objdump line's comment says, then runs it under qemu, once this test's own proof agrees; its
# block "cmake" builds the examples' CMake project against the install, whose programs are
# proven and run the same way, and its toolchain file and target must be this build's.
#
# usage: check_cross_recipe.sh --build=BUILD_DIR --source=SOURCE_DIR --toolchain=TOOLCHAIN_FILE
#          --prefix=PREFIX --scratch=SCRATCH_DIR
# environment: FACTS (the target's, as a shell file), NM (the target's)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"
source "${FACTS:?}"

arguments build source toolchain prefix scratch -- "$@"
page=$source/docs/linux-cross.md
expected=$source/examples/cargf_example.expected
libdir=$prefix/lib/${fact_MULTIARCH[*]}

# runs_as_expected PROGRAM HOW: once PROGRAM is shown to call this cargf (HOW: "shared library"
# or "own"), by its own files and by the loader's bindings under the recipe's qemu line, runs
# it there, as the recipe runs its program, in its own folder.
runs_as_expected() {
  local program=$1 how=$2 status=0
  expect "$program takes cargf" "$(cargf_linked_in "$program")" "$how"
  if [[ $how == own ]]; then
    require_own_cargf "$program" static "${emulator[@]}"
  else
    require_own_cargf "$program" "$libdir/libcargf.so.1" "${emulator[@]}"
  fi
  (cd "$(dirname "$program")" && "${emulator[@]}" "$program" >"$program.out") || status=$?
  expect "$program exits" "$status" "0"
  expect "$program prints what the example shows" "$(cat "$program.out")" "$(cat "$expected")"
}

# run_lines NAME LINES: LINES run in the clone, as the page's shell runs them; their output in
# $scratch/NAME.out, which must be their success.
run_lines() {
  local status=0
  (cd "$scratch" && bash -euo pipefail <<<"$2") >"$scratch/$1.out" 2>&1 || status=$?
  ((status == 0)) || fail "the recipe's $1 lines fail (status $status): $(cat "$scratch/$1.out")"
}

bash "$source/tests/support/install_build.sh" "$build" "$prefix" || fail "the build does not install into $prefix"
clone_view "$source" "$scratch"
cp "$source/examples/cargf_example.c" "$scratch/program.c"
export PREFIX=$prefix

capture block named_block "$page" pkg-config
# The lines up to qemu's build and show; qemu's line runs the program, once it is proven.
run_line=$(lines_matching '^qemu-.* [.]/program$' "$block")
[[ -n $run_line ]] || fail "the recipe's pkg-config block has no qemu line that runs ./program"
# (qemu and its options, as the shell reads them: the block's quoted words, expanded.)
eval "emulator=(${run_line% ./program})"
# The recipe's objdump line says, in its comment, the relocation it shows for this cargf.
shows=$(sed -n 's/^[^#]*-objdump -R .*# *\(.*[^ ]\) *$/\1/p' <<<"$block")
[[ -n $shows ]] || fail "the recipe's pkg-config block has no objdump line that says what it shows"
run_lines pkg-config "$(lines_before '^qemu-' "$block")"
# The relocation's type and symbol, as the comment gives them, without its offset.
shown=$(lines_matching 'cargf' "$(cat "$scratch/pkg-config.out")" | awk '{ print $2, $3 }')
expect "the recipe: what its objdump line shows" "$shown" "$shows"
((checks_failed == 0)) || fail "the recipe's program is not shown to call this cargf; not run"
runs_as_expected "$scratch/program" "shared library"
run_lines pkg-config-run "$run_line"
expect "the recipe's run prints what the example shows" "$(cat "$scratch/pkg-config-run.out")" "$(cat "$expected")"

# With CMake: the examples' project, configured and built as the block has it, its programs
# proven before the block's qemu line runs the first.
capture block named_block "$page" cmake
expect_recipe_toolchain "$block" "$toolchain" "$scratch"
expect "the recipe's CMake block: its target" "$(recipe_option CARGF_TARGET "$block")" "$fact_TARGET"
run_lines cmake "$(lines_before '^qemu-' "$block")"
programs=$scratch/build/example-$fact_TARGET
runs_as_expected "$programs/cargf_example" "shared library"
for program in cargf_example_static cargf_example_profiled; do
  runs_as_expected "$programs/$program" own
done
run_lines cmake-run "$(lines_from '^qemu-' "$block")"
expect "the recipe's CMake program prints what the example shows" "$(cat "$scratch/cmake-run.out")" "$(cat "$expected")"
finish
