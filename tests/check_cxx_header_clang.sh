#!/bin/bash
# SPDX-License-Identifier: MIT
# The C++ header test built by clang++ for the target (--target=TRIPLET, with Debian's
# cross C++ library where the target is another), linked with one flavour of the library
# and run as ctest runs the target's programs: a build has one C++ compiler, and this is
# the other one.
#
# Where clang cannot build for the target at all, or only for another floating-point ABI than
# the build's C compiler, it says so and is skipped.
#
# usage: check_cxx_header_clang.sh TRIPLET SOURCE_DIR LIBRARY SHARED SCRATCH_DIR C_COMPILER
# environment: RUN (how to run a target program here, or empty)
source "$(dirname "${BASH_SOURCE[0]}")/support/check.sh"

triplet=$1 source=$2 library=$3 shared=$4 scratch=$5 cc=$6
read -r -a run <<<"${RUN:-}"
support=$source/tests/support
rm -rf "$scratch" && mkdir -p "$scratch"

# clang 14 has no hppa target, and builds m68k code without the 68881, passing and returning
# floats otherwise than the C library and the library do.
clang --target="$triplet" -c -x c /dev/null -o "$scratch/empty.o" 2>"$scratch/empty.err" ||
  skip "clang cannot build for $triplet: $(head -n 1 "$scratch/empty.err")"
capture gcc_macros "$cc" -dM -E -x c /dev/null
capture clang_macros clang --target="$triplet" -dM -E -x c /dev/null
fpu_macro=__HAVE_68881__  # names the floating-point unit that m68k's ABI assumes
if [[ -n $(lines_matching "^#define $fpu_macro " "$gcc_macros") && -z $(lines_matching "^#define $fpu_macro " "$clang_macros") ]]; then
  skip "clang builds for $triplet without $fpu_macro, which $(basename "$cc") defines: another floating-point ABI"
fi

cxx_flags=(--target="$triplet" -std=c++20 -Wall -Wextra -Werror -fno-builtin-cargf
  -I"$source/include" -I"$support" -DCARGF_TEST_SHARED="$shared")
c_flags=(--target="$triplet" -std=c11 -Wall -Wextra -Werror -fno-builtin-cargf -I"$support")
objects=()
# The test strictly standard, as its CMake build has it; its helper as any test program's.
for unit in "tests/cxx_header.cpp -Wpedantic" "tests/support/own_cargf.cpp"; do
  read -r file extra <<<"$unit"
  object=$scratch/$(basename "$file" .cpp).o
  clang++ "${cxx_flags[@]}" $extra -c "$source/$file" -o "$object" ||
    fail "clang++ does not compile $file for $triplet"
  objects+=("$object")
done
for helper in bit_calls wrapped_cargf; do
  clang "${c_flags[@]}" -c "$support/$helper.c" -o "$scratch/$helper.o" || fail "clang does not compile $helper.c"
  objects+=("$scratch/$helper.o")
done
link=("$library" -lm -ldl "-Wl,--wrap=cargf")
[[ $shared == 1 ]] && link+=("-Wl,-rpath,$(dirname "$library")")
clang++ --target="$triplet" -fuse-ld=bfd "${objects[@]}" "${link[@]}" -o "$scratch/cxx_header" ||
  fail "clang++ does not link the C++ header test with $(basename "$library")"

status=0
"${run[@]}" "$scratch/cxx_header" || status=$?
expect "the C++ header test, built by clang++ for $triplet, exits" "$status" "0"
finish
