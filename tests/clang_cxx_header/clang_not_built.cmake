# SPDX-License-Identifier: MIT
#
# cargf_clang_not_built(OUT TRIPLET C_COMPILER): why clang cannot build the C++ header test for
# TRIPLET as C_COMPILER, the build's C compiler, builds for it, in OUT; empty where it can.
# clang has no target for some triplets (clang 14: hppa), and builds m68k code without the
# 68881, passing and returning floats otherwise than the C library and the library do: the
# macros that each compiler predefines say which floating-point unit it builds for.
function(cargf_clang_not_built out triplet c_compiler)
  execute_process(COMMAND clang --target=${triplet} -dM -E -x c /dev/null
    RESULT_VARIABLE clang_status OUTPUT_VARIABLE clang_macros ERROR_VARIABLE clang_error)
  execute_process(COMMAND ${c_compiler} -dM -E -x c /dev/null OUTPUT_VARIABLE gcc_macros)
  set(fpu_macro "#define __HAVE_68881__ ")  # names the floating-point unit of m68k's ABI
  string(FIND "${gcc_macros}" "${fpu_macro}" gcc_fpu)
  string(FIND "${clang_macros}" "${fpu_macro}" clang_fpu)
  set(reason "")
  if(NOT clang_status EQUAL 0)
    string(REGEX REPLACE "\n.*" "" clang_error "${clang_error}")
    set(reason "clang cannot build for ${triplet}: ${clang_error}")
  elseif(gcc_fpu GREATER -1 AND clang_fpu EQUAL -1)
    set(reason "clang builds for ${triplet} without __HAVE_68881__, which the build's C compiler defines: another floating-point ABI")
  endif()
  set(${out} "${reason}" PARENT_SCOPE)
endfunction()
