# SPDX-License-Identifier: MIT
#
# What the toolchain decides about the library's code, found while configuring by compiling a
# probe as the library itself is compiled (the user's flags, then the library's own options,
# cargf_compile_options) and reading the object with the target's binutils (BINUTILS). The
# table of targets names what the ABI allows; these find which of it this compiler makes.

# cargf_probe_options(OUT OPTION...): OUT := the library's options and the OPTIONs, as words
# of a compile line (a group of CMake's, SHELL:, as its words).
function(cargf_probe_options out)
  set(options ${cargf_compile_options} ${ARGN} -fPIC)
  list(TRANSFORM options REPLACE "^SHELL:" "")
  list(JOIN options " " options)
  separate_arguments(options UNIX_COMMAND "${options}")
  set(${out} ${options} PARENT_SCOPE)
endfunction()

# cargf_compile_probe(OUT NAME SOURCE OPTION...): OUT := the path of a static archive that
# holds SOURCE (C++), compiled as the library is, with the OPTIONs besides.
function(cargf_compile_probe out name source)
  cargf_probe_options(options ${ARGN})
  set(archive "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/cargf_probes/${name}.a")
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  try_compile(compiled SOURCE_FROM_CONTENT ${name}.cpp "${source}"
    COMPILE_DEFINITIONS ${options} COPY_FILE "${archive}" OUTPUT_VARIABLE log)
  if(NOT compiled)
    message(FATAL_ERROR "cargf: the probe ${name} does not compile: ${log}")
  endif()
  set(${out} "${archive}" PARENT_SCOPE)
endfunction()

# cargf_find_target_tool(TOOL): cargf_target_TOOL_program := the target's binutils' TOOL (nm,
# readelf, objdump), by its name in BINUTILS, in the compiler's own LLVM folder where the
# toolchain file found one (CARGF_TOOLCHAIN_BINUTILS_DIR); configure stops where it is missing.
function(cargf_find_target_tool tool)
  set(folder "")
  if(CARGF_TOOLCHAIN_BINUTILS_DIR)
    set(folder PATHS ${CARGF_TOOLCHAIN_BINUTILS_DIR} NO_DEFAULT_PATH)
  endif()
  string(REPLACE "TOOL" "${tool}" name "${cargf_fact_BINUTILS}")
  find_program(cargf_target_${tool}_program ${name} ${folder})
  if(NOT cargf_target_${tool}_program)
    message(FATAL_ERROR "cargf: configure and the tests need ${name} (Debian: ${cargf_fact_DEBIAN_PACKAGES})")
  endif()
endfunction()

# cargf_read_probe(OUT TOOL ARGUMENT...): OUT := what the target's binutils' TOOL (nm, readelf)
# prints for the ARGUMENTs, one list item a line.
function(cargf_read_probe out tool)
  cargf_find_target_tool(${tool})
  set(program ${cargf_target_${tool}_program})
  execute_process(COMMAND ${program} ${ARGN} OUTPUT_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cargf: ${program} ${ARGN} exited with status ${status}")
  endif()
  string(REGEX REPLACE "\n$" "" output "${output}")
  string(REPLACE ";" "\\;" output "${output}")
  string(REPLACE "\n" ";" output "${output}")
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# cargf_find_profiler_hook(OUT): OUT := the profiler hook that -pg makes this compiler call,
# the one symbol that the probe's -pg object leaves undefined besides the helpers that the
# target always needs (HELPERS_NEEDED). Which of the hooks that the table allows (HOOK) is
# called is the compiler's choice: GCC 16 turns -mfentry on with -pg on x86-64, and calls
# __fentry__ first thing, where GCC 15 and Clang call mcount once the frame is made.
# Configure stops where the compiler calls a hook that the table does not name (the stand-in
# hook is written for those alone), and where a C library gives the hook (no
# NO_PROFILER_RUNTIME) but does not define the one found: no program could link the profiling
# archive.
function(cargf_find_profiler_hook out)
  set(probe_source "extern \"C\" void cargf_hook_probe() {}\n")
  cargf_compile_probe(archive cargf_hook_probe "${probe_source}" -pg ${cargf_fact_PROFILING_FLAGS})
  cargf_read_probe(undefined nm --undefined-only --format=just-symbols "${archive}")
  # Without symbol versions, and without the archive's member lines (LLVM's nm prints them).
  list(TRANSFORM undefined REPLACE "@.*" "")
  list(FILTER undefined EXCLUDE REGEX ":$")
  list(REMOVE_ITEM undefined "" ${cargf_fact_HELPERS_NEEDED})
  list(REMOVE_DUPLICATES undefined)
  list(LENGTH undefined count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "cargf: the -pg code of this compiler names '${undefined}', not one "
      "profiler hook (${CARGF_TARGET}'s: ${cargf_fact_HOOK})")
  endif()
  if(NOT undefined IN_LIST cargf_fact_HOOK)
    message(FATAL_ERROR "cargf: -pg makes this compiler call ${undefined}, which is not a hook of "
      "${CARGF_TARGET} (${cargf_fact_HOOK}), and whose stand-in the tests do not have")
  endif()
  if(NOT cargf_fact_NO_PROFILER_RUNTIME AND cargf_fact_SYSTEM STREQUAL "Linux")
    # A program compiled so links with the C library alone, as check_binaries.sh links one.
    set(CMAKE_TRY_COMPILE_TARGET_TYPE EXECUTABLE)
    cargf_probe_options(options -pg ${cargf_fact_PROFILING_FLAGS})
    try_compile(linked SOURCE_FROM_CONTENT cargf_hook_probe.cpp "${probe_source}int main() { cargf_hook_probe(); }\n"
      COMPILE_DEFINITIONS ${options} OUTPUT_VARIABLE log)
    if(NOT linked)
      message(FATAL_ERROR "cargf: the C library does not define ${undefined}, which -pg makes "
        "this compiler call: no program could link the profiling archive; configure with "
        "-DCARGF_PROFILING=OFF (the probe's link: ${log})")
    endif()
  endif()
  message(STATUS "cargf: -pg makes this compiler call the profiler hook ${undefined}")
  set(${out} ${undefined} PARENT_SCOPE)
endfunction()

# cargf_find_tail_call_budget(OUT): OUT := the instruction budget for the way this compiler
# reaches a function of another module from a tail call, under the library's -fno-plt: where
# the probe's object takes the callee's address from the GOT itself (a relocation of a GOT
# kind names it), BUDGET_THROUGH_GOT; where the compiler keeps the direct tail call through
# the PLT (riscv64's GCC up to 15, which ignores -fno-plt there), BUDGET.
function(cargf_find_tail_call_budget out)
  cargf_compile_probe(archive cargf_tail_call_probe
    "extern \"C\" float cargf_probe_callee(float);\nextern \"C\" float cargf_probe(float x) { return cargf_probe_callee(x); }\n")
  cargf_read_probe(relocations readelf -rW "${archive}")
  list(FILTER relocations INCLUDE REGEX "[ \t]cargf_probe_callee([ \t]|$)")
  if(NOT relocations)
    message(FATAL_ERROR "cargf: the tail call's probe names no cargf_probe_callee in its relocations")
  endif()
  set(budget ${cargf_fact_BUDGET})
  set(way "directly, through the PLT")
  if(relocations MATCHES "R_[A-Z0-9_]*GOT")
    set(budget ${cargf_fact_BUDGET_THROUGH_GOT})
    set(way "through its GOT entry")
  endif()
  message(STATUS "cargf: this compiler's tail call reaches atan2f ${way}: a budget of ${budget} instructions")
  set(${out} ${budget} PARENT_SCOPE)
endfunction()

# cargf_find_emulator_runs(OUT): OUT := why the emulator cannot run the target's programs
# here, or empty where it can: a C program that only returns 0, linked dynamically and
# statically, must exit with 0 under it, each within 30 seconds. Whether it can is the
# emulator release's (qemu-sh4 7.2 runs no glibc program, 10 and 11 run both).
function(cargf_find_emulator_runs out)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE EXECUTABLE)
  set(failures "")
  foreach(link dynamic static)
    set(link_options "")
    if(link STREQUAL "static")
      set(link_options -static)
    endif()
    set(program "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/cargf_probes/returns_zero_${link}")
    try_compile(linked SOURCE_FROM_CONTENT returns_zero.c "int main(void) { return 0; }\n"
      LINK_OPTIONS ${link_options} COPY_FILE "${program}" OUTPUT_VARIABLE log)
    if(NOT linked)
      message(FATAL_ERROR "cargf: a ${link} program that only returns 0 does not link: ${log}")
    endif()
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} "${program}" TIMEOUT 30
      RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status STREQUAL "0")
      list(APPEND failures "a ${link} one: ${status}")
    endif()
  endforeach()
  set(reason "")
  if(failures)
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator)
    execute_process(COMMAND ${emulator} --version OUTPUT_VARIABLE version ERROR_QUIET)
    string(REGEX MATCH "^[^\n]*" version "${version}")
    list(JOIN failures "; " failures)
    set(reason "${version} cannot run ${CARGF_TARGET}'s programs here (${failures})")
  endif()
  set(${out} "${reason}" PARENT_SCOPE)
endfunction()
