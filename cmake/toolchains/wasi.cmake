# SPDX-License-Identifier: MIT
#
# Cross-building for WebAssembly under WASI with Debian's clang (--target=COMPILER_TARGET),
# wasi-libc (its headers in /usr/include/TRIPLET, its libraries in /usr/lib/TRIPLET, where
# Debian's clang looks for them), wasm-ld and compiler-rt's wasm32 builtins; its programs run
# under Node.js's WASI:
#   cmake -S . -B build/wasm32-wasi -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasi.cmake -DCARGF_TARGET=wasm32-wasi
# A WASI program is linked whole, and there is no shared library (NO_SHARED_LIBRARY). This is
# what a project of its own takes too, with cargf's install (-Dcargf_DIR=PREFIX/lib/cmake/cargf):
# the compilers, LLVM's archiver and Node.js to run its programs; cargf's tests add their own
# link map and runner (tests/wasi_runtime.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)

cargf_toolchain_facts()

set(CMAKE_SYSTEM_NAME ${cargf_fact_SYSTEM})
set(CMAKE_SYSTEM_PROCESSOR ${cargf_fact_PROCESSOR})
# clang: of those installed, by the release's plain name (clang) or a version's (clang-N), the
# highest version that links a WASI program: compiler-rt's wasm32 builtins and wasi-libc found
# where that clang looks for them, and wasm-ld beside it. Its own folder (LLVM's,
# /usr/lib/llvm-N/bin) holds LLVM's tools of its version by their plain names.
function(cargf_wasi_clang out_clang out_folder)
  set(best "")
  set(best_version 0)
  string(REPLACE ":" ";" search_path "$ENV{PATH}")
  foreach(folder IN LISTS search_path)
    file(GLOB candidates ${folder}/clang ${folder}/clang-[0-9]*)
    foreach(candidate IN LISTS candidates)
      file(REAL_PATH ${candidate} program)
      get_filename_component(llvm_folder ${program} DIRECTORY)
      set(found yes)
      foreach(question -print-libgcc-file-name -print-file-name=libc.a)
        execute_process(COMMAND ${program} --target=${cargf_fact_COMPILER_TARGET} ${question}
          OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
        # (-print-file-name answers with the name alone where it finds no such file)
        if(NOT status EQUAL 0 OR NOT IS_ABSOLUTE "${file}" OR NOT EXISTS "${file}")
          set(found no)
        endif()
      endforeach()
      execute_process(COMMAND ${program} -dumpversion
        OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(found AND EXISTS ${llvm_folder}/wasm-ld AND version VERSION_GREATER best_version)
        set(best ${program})
        set(best_version ${version})
      endif()
    endforeach()
  endforeach()
  get_filename_component(best_folder "${best}" DIRECTORY)
  set(${out_clang} "${best}" PARENT_SCOPE)
  set(${out_folder} "${best_folder}" PARENT_SCOPE)
endfunction()
cargf_wasi_clang(cargf_clang llvm_folder)
if(NOT cargf_clang)
  cargf_toolchain_missing("clang with wasm-ld, compiler-rt's wasm32 builtins and wasi-libc"
    ${cargf_fact_DEBIAN_PACKAGES})
endif()
set(CMAKE_C_COMPILER ${cargf_clang})
set(CMAKE_CXX_COMPILER ${llvm_folder}/clang++)
# The target's binutils (BINUTILS), for the tests too: LLVM's, of clang's own version.
set(CARGF_TOOLCHAIN_BINUTILS_DIR ${llvm_folder})
foreach(language C CXX)
  set(CMAKE_${language}_COMPILER_TARGET ${cargf_fact_COMPILER_TARGET})
endforeach()

# LLVM's archiver: GNU ar writes no symbol index for wasm objects, and wasm-ld takes nothing
# from an archive without one. (Link-time optimization's archives too.)
foreach(tool ar ranlib)
  string(TOUPPER ${tool} variable)
  string(REPLACE "TOOL" "${tool}" name "${cargf_fact_BINUTILS}")
  find_program(cargf_target_${tool} ${name} PATHS ${CARGF_TOOLCHAIN_BINUTILS_DIR} NO_DEFAULT_PATH)
  if(NOT cargf_target_${tool})
    cargf_toolchain_missing(${name} ${cargf_fact_DEBIAN_PACKAGES})
  endif()
  set(CMAKE_${variable} ${cargf_target_${tool}} CACHE FILEPATH "the target's ${tool}")
  foreach(language C CXX)
    set(CMAKE_${language}_COMPILER_${variable} ${cargf_target_${tool}} CACHE FILEPATH "the target's ${tool}, for LTO")
  endforeach()
endforeach()

# An optimized link (any -O but -O0 on the link line, as CMake's build types give) has clang run
# binaryen's whole-program optimizer wasm-opt on the program, where it is installed, which may
# inline cargf into its callers (the bits are the same: cargf's are atan2f's). cargf's tests
# link otherwise, to read the program's cargf from its link map (tests/wasi_runtime.cmake).

# wasm-ld links a WASI program at the one layout it has, with or without -pie or -no-pie,
# which clang only warns of: CMake's check of them (check_pie_supported) is answered here.
foreach(language C CXX)
  set(CMAKE_${language}_LINK_PIE_SUPPORTED NO CACHE INTERNAL "PIE (${language})")
  set(CMAKE_${language}_LINK_NO_PIE_SUPPORTED NO CACHE INTERNAL "NO_PIE (${language})")
endforeach()

cargf_toolchain_root(/usr/lib/${cargf_fact_TRIPLET})

# A program's runtime, for a project's tests (ctest): Node.js's WASI, through the runner
# examples/run_wasi.mjs, which gives the program its arguments and standard streams.
cargf_toolchain_emulator(emulator ${cargf_fact_DEBIAN_PACKAGES})
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator} ${CMAKE_CURRENT_LIST_DIR}/../../examples/run_wasi.mjs)
