#!/bin/bash
# SPDX-License-Identifier: MIT
# The README's recipe for Linux on another architecture (its section "Linux on another
# architecture") as a user runs it, for the target it is written for, with this test's build
# BUILD for the recipe's build/TARGET and the scratch PREFIX for its $HOME/cargf-TARGET: its
# first block installs the build, builds the example with pkg-config and shows which cargf it
# took, which must be what the recipe's comment says, then runs it under qemu, once this test's
# own proof agrees; its second builds the examples' CMake project (a copy) against the install,
# whose programs are proven and run the same way; its toolchain file and target must be this
# build's.
#
# usage: check_cross_recipe.sh --build=BUILD_DIR --source=SOURCE_DIR --toolchain=TOOLCHAIN_FILE
#          --prefix=PREFIX --scratch=SCRATCH_DIR
# environment: FACTS (the target's, as a shell file), NM (the target's)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/recipe.sh"
source "${FACTS:?}"

arguments build source toolchain prefix scratch -- "$@"
expected=$source/examples/cargf_example.expected
libdir=$prefix/lib/${fact_MULTIARCH[*]}

# The recipe's block N for this test: its build folder and install tree are this test's, and
# CARGF_SOURCE is this source tree.
recipe() {
  recipe_block "$source/README.md" "$1" "Linux on another architecture" |
    sed -e "s|build/$fact_TARGET\b|$build|g" -e "s|\$HOME/cargf-$fact_TARGET\b|$prefix|g" -e "s|CARGF_SOURCE\b|$source|g"
}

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

rm -rf "$prefix" "$scratch" && mkdir -p "$scratch"
capture block recipe 1
# The lines up to qemu's build and show; qemu's line runs the program, once it is proven.
build_lines=$(lines_matching -v '^qemu-' "$block")
run_line=$(sed -n 's|^\(qemu-.*\) [.]/program$|\1|p' <<<"$block")
[[ -n $run_line ]] || fail "the recipe's first block has no qemu line that runs ./program"
read -r -a emulator <<<"$run_line"
# The recipe's nm line says, in its comment, what it shows for this library's cargf.
shows=$(sed -n 's/^[^#]*-nm .*# *\(.*[^ ]\) *$/\1/p' <<<"$block")
[[ -n $shows ]] || fail "the recipe's first block has no nm line that says what it shows"

cp "$source/examples/cargf_example.c" "$scratch/program.c"
status=0
(cd "$scratch" && bash -euo pipefail -c "$build_lines") >"$scratch/shown" 2>&1 || status=$?
((status == 0)) || fail "the recipe's build fails (status $status): $(cat "$scratch/shown")"
# (What it prints but CMake's install messages, "-- Installing: ..." and the like.)
shown=$(lines_matching -v '^-- ' "$(cat "$scratch/shown")" | tr -s ' ' | sed 's/^ //')
expect "the recipe: what its nm line shows" "$shown" "$shows"
((checks_failed == 0)) || fail "the recipe's program is not shown to call this cargf; not run"
runs_as_expected "$scratch/program" "shared library"
status=0
(cd "$scratch" && bash -euo pipefail -c "$run_line ./program") >"$scratch/ran" 2>&1 || status=$?
expect "the recipe's run exits" "$status" "0"
expect "the recipe's run prints what the example shows" "$(cat "$scratch/ran")" "$(cat "$expected")"

# With CMake: the examples' project, configured and built as the second block has it.
project=$scratch/cmake
examples_copy "$source" "$project"
capture block recipe 2
expect_recipe_toolchain "$block" "$toolchain"
expect "the recipe's CMake block: its target" "$(recipe_option CARGF_TARGET "$block")" "$fact_TARGET"
(cd "$project" && bash -euo pipefail -c "$block") >"$project.log" 2>&1 ||
  fail "the recipe's CMake block does not build the examples (log: $project.log)"
runs_as_expected "$project/build/cargf_example" "shared library"
for program in cargf_example_static cargf_example_profiled; do
  runs_as_expected "$project/build/$program" own
done
finish
