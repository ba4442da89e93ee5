# SPDX-License-Identifier: MIT
#
# cargf_gcc_installation_root(ROOT C_COMPILER): makes ROOT a root that holds the GCC
# installation of C_COMPILER (the build's C compiler) alone, for clang to take as its
# --gcc-toolchain. clang takes the GCC installation (its C++ library, start files, libgcc) of
# the highest version whose triplet it counts as the target's, whatever else is installed: a
# bare-metal GCC (riscv64-unknown-elf 12.2.0 outranks riscv64-linux-gnu's 12) would give it
# another C library. The installation directory, where the compiler's libgcc lies
# (lib/gcc[-cross]/TRIPLET/VERSION), is linked into ROOT under the same path, so that what clang
# finds beside it resolves as from the real one.
function(cargf_gcc_installation_root root c_compiler)
  execute_process(COMMAND ${c_compiler} -print-libgcc-file-name
    OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(gcc_installation "${libgcc}" DIRECTORY)
  if(NOT gcc_installation MATCHES "/(lib/gcc|lib/gcc-cross)/[^/]+/[^/]+$")
    message(FATAL_ERROR "cargf: the C compiler's installation ${gcc_installation} is not lib/gcc[-cross]/TRIPLET/VERSION")
  endif()
  get_filename_component(link_folder "${root}/${CMAKE_MATCH_0}" DIRECTORY)
  file(MAKE_DIRECTORY ${link_folder})
  file(CREATE_LINK ${gcc_installation} ${root}/${CMAKE_MATCH_0} SYMBOLIC)
endfunction()
