# SPDX-License-Identifier: MIT
#
# The DLL's link on Windows (MinGW-w64), in place of the ELF one: the PE linker knows none of
# -z's options and has no symbol versions, and a DLL needs an entry point of its own.

# Windows has no SONAME: the DLL's file name is what a program's import table records, so it
# carries the major version, as MinGW names its versioned DLLs (libNAME-MAJOR.dll):
# libcargf-1.dll, with its import library libcargf.dll.a beside the archive libcargf.a.
set_target_properties(cargf PROPERTIES RUNTIME_OUTPUT_NAME cargf-${PROJECT_VERSION_MAJOR})
# Built on its own, the programs run by the tests lie beside the DLL, where Windows finds it.
if(cargf_top_level AND NOT CMAKE_RUNTIME_OUTPUT_DIRECTORY)
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  set_target_properties(cargf PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endif()

# The exports named in a .def file: cargf alone, undecorated on x86 as on x64. The entry point
# in a file of its own, since the start files that would give one are left out.
# (CMakeLists.txt compiles it with the library's own options.)
target_sources(cargf PRIVATE ${PROJECT_SOURCE_DIR}/src/cargf.def ${PROJECT_SOURCE_DIR}/src/dll_entry.cpp)
# atan2f is MinGW-w64's own, linked statically (MinGW's libm is an empty stub and its C
# runtime DLL's atan2f is not the one that programs get): named here, since the default
# libraries are not linked. Which of them holds it is the toolchain's to say (libmingwex up to
# mingw-w64 11, libmsvcrt from 12 on): the archive that a program's own link, with the
# default libraries, takes it from, as the linker's trace names it (ARCHIVE(MEMBER), whatever
# the linker prints before it).
set(cargf_atan2f_symbol ${cargf_fact_SYMBOL_PREFIX}atan2f)
list(JOIN cargf_code_options " " cargf_atan2f_probe_flags)
# (The trace in the C locale, untranslated, whatever the builder's LANGUAGE.)
set(cargf_given_lc_all "$ENV{LC_ALL}")
set(cargf_given_language "$ENV{LANGUAGE}")
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})
try_compile(cargf_atan2f_probe_linked
  SOURCE_FROM_CONTENT atan2f_probe.c
    "#include <math.h>\nint main(int argc, char **argv) { (void)argv; return (int)atan2f((float)argc, 1.0f); }\n"
  CMAKE_FLAGS "-DCMAKE_C_FLAGS=${cargf_atan2f_probe_flags}"
  LINK_OPTIONS -Wl,--trace-symbol=${cargf_atan2f_symbol}
  OUTPUT_VARIABLE cargf_atan2f_trace)
set(ENV{LC_ALL} "${cargf_given_lc_all}")
set(ENV{LANGUAGE} "${cargf_given_language}")
string(REGEX MATCH "([^ \n]*/)?lib([^/ \n]+)\\.a\\([^)\n]+\\): definition of ${cargf_atan2f_symbol}\n"
  cargf_atan2f_definition "${cargf_atan2f_trace}")
if(NOT cargf_atan2f_probe_linked OR NOT cargf_atan2f_definition)
  message(FATAL_ERROR "cargf: no archive of the toolchain's default libraries gives a program "
    "${cargf_atan2f_symbol}, by the linker's trace; the probe's link:\n${cargf_atan2f_trace}")
endif()
set(cargf_atan2f_library ${CMAKE_MATCH_2})
message(STATUS "cargf: atan2f is linked into the DLL from MinGW-w64's lib${cargf_atan2f_library}.a")
target_link_libraries(cargf PRIVATE ${cargf_atan2f_library})
target_link_options(cargf PRIVATE
  # No start files, C or C++ runtime or compiler runtime: the DLL then imports nothing at all,
  # and loads beside a program with no other DLL of the toolchain's (libgcc_s, libwinpthread).
  -nostartfiles
  -nodefaultlibs
  # Every symbol resolved at link time.
  -Wl,--no-undefined
  # A DLL that can be loaded anywhere, high too, with a stack and data that cannot run.
  -Wl,--dynamicbase -Wl,--nxcompat $<$<STREQUAL:${CMAKE_SYSTEM_PROCESSOR},x86_64>:-Wl,--high-entropy-va>
  # No timestamp in the header, so that a build is reproducible.
  -Wl,--no-insert-timestamp)
set_property(TARGET cargf APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/src/cargf.def)
