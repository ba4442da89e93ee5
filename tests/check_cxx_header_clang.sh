#!/bin/bash
# SPDX-License-Identifier: MIT
# The C++ header test built by clang++ for the target (--target=TRIPLET, with Debian's
# cross C++ library where the target is another), linked with one flavour of the library
# and run as ctest runs the target's programs: a build has one C++ compiler, and this is
# the other one.
#
# Where clang cannot build for the target at all, or only for another floating-point ABI than
# the build's C compiler, it says so and is skipped. Where it is known to pass a float complex
# otherwise than that compiler (CLANG_WRONG_ABI), and a probe finds it so, the test says so
# and is built and linked, not run; a difference found anywhere else fails.
#
# usage: check_cxx_header_clang.sh --triplet=TRIPLET --source=SOURCE_DIR --library=LIBRARY
#          --shared=0|1 --scratch=SCRATCH_DIR --cc=C_COMPILER
# environment: FACTS (the target's, as a shell file: fact_CLANG_FLAGS, fact_CLANG_WRONG_ABI,
# fact_NO_CLANG_CXX_HEADER, and fact_NOT_RUN: why no program of the target's can run here,
# where it is built and linked, then skipped), RUN (how to run a target program here, or
# empty), NOT_BUILT (why no C++ program can be built for it: skipped)
source "$(dirname "${BASH_SOURCE[0]}")/support/check.sh"
source "${FACTS:?}"
[[ -z ${NOT_BUILT:-} ]] || skip "not run: $NOT_BUILT"
# Where the table says why this does not apply (Windows: its own preset, or no clang set up).
[[ -z ${fact_NO_CLANG_CXX_HEADER[*]} ]] || skip "${fact_NO_CLANG_CXX_HEADER[*]}"

arguments triplet source library shared scratch cc -- "$@"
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

# clang takes the GCC installation (its C++ library, start files, libgcc) of the highest version
# whose triplet it counts as the target's, whatever else is installed: a bare-metal GCC
# (riscv64-unknown-elf 12.2.0 outranks riscv64-linux-gnu's 12) would give it another C library.
# It is given the build's own instead, as the only one in a root of its own: the C compiler's
# installation directory (where its libgcc lies: lib/gcc[-cross]/TRIPLET/VERSION), linked there
# under the same path, so that what clang finds beside it resolves as from the real one.
capture libgcc "$cc" -print-libgcc-file-name
gcc_install=$(dirname "$libgcc")
[[ $gcc_install =~ /lib/(gcc|gcc-cross)/([^/]+)/([^/]+)$ ]] ||
  fail "$(basename "$cc")'s installation $gcc_install is not lib/gcc[-cross]/TRIPLET/VERSION"
gcc_root=$scratch/gcc-installation
mkdir -p "$gcc_root/lib/${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
ln -s "$gcc_install" "$gcc_root/lib/${BASH_REMATCH[1]}/${BASH_REMATCH[2]}/${BASH_REMATCH[3]}"
target_flags=(--target="$triplet" --gcc-toolchain="$gcc_root" "${fact_CLANG_FLAGS[@]}")
probe=$support/float_complex_abi_probe.c
"$cc" -O2 -DPROBE_CALLEE -c "$probe" -o "$scratch/probe_callee.o" || fail "$cc does not compile the probe"
clang "${target_flags[@]}" -O2 -c "$probe" -o "$scratch/probe_caller.o" || fail "clang does not compile the probe"
clang "${target_flags[@]}" -fuse-ld=bfd "$scratch/probe_caller.o" "$scratch/probe_callee.o" -o "$scratch/probe" ||
  fail "clang does not link the probe"
probe_status=0
"${run[@]}" "$scratch/probe" || probe_status=$?
run_test=yes
if ((probe_status != 0)) && [[ -z ${fact_CLANG_WRONG_ABI[*]} ]]; then
  expect "clang passes a float complex on $triplet as $(basename "$cc") does" "no" "yes"
elif ((probe_status != 0)); then
  echo "note: clang passes a float complex on $triplet otherwise than $(basename "$cc"), whose" \
    "callers cargf expects (${fact_CLANG_WRONG_ABI[*]}): the test is built and linked, not run"
  run_test=no
elif [[ -n ${fact_CLANG_WRONG_ABI[*]} ]]; then
  echo "note: clang passes a float complex on $triplet as $(basename "$cc") does, though it is known" \
    "not to (${fact_CLANG_WRONG_ABI[*]}): the test runs"
fi

cxx_flags=("${target_flags[@]}" -std=c++20 -Wall -Wextra -Werror -fno-builtin-cargf
  -I"$source/include" -I"$support" -DCARGF_TEST_SHARED="$shared")
c_flags=("${target_flags[@]}" -std=c11 -Wall -Wextra -Werror -fno-builtin-cargf -I"$support")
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
clang++ "${target_flags[@]}" -fuse-ld=bfd "${objects[@]}" "${link[@]}" -o "$scratch/cxx_header" ||
  fail "clang++ does not link the C++ header test with $(basename "$library")"
expect "the C++ header test, built by clang++ for $triplet, is linked" \
  "$([[ -x $scratch/cxx_header ]] && echo yes)" "yes"
[[ $run_test == yes ]] || finish

[[ -z ${fact_NOT_RUN[*]} ]] || skip "built and linked by clang++ for $triplet; not run: ${fact_NOT_RUN[*]}"
status=0
"${run[@]}" "$scratch/cxx_header" || status=$?
expect "the C++ header test, built by clang++ for $triplet, exits" "$status" "0"
finish
