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
# The C runtime that the toolchain's headers are for must be the table's (C_LIBRARY): a DLL of
# one runtime loaded by a program of the other gives the program two C runtimes, and the
# ZIP's name and the CMake package say which runtime theirs is.
include(${CMAKE_CURRENT_LIST_DIR}/windows_c_runtime.cmake)
cargf_windows_c_runtime(cargf_c_runtime)
if(NOT cargf_c_runtime STREQUAL cargf_fact_C_LIBRARY)
  message(FATAL_ERROR "cargf: ${CARGF_TARGET} is for the C runtime ${cargf_fact_C_LIBRARY}, but "
    "this toolchain's headers are for '${cargf_c_runtime}' (_UCRT, by MinGW-w64's _mingw.h)")
endif()
# What README.txt says of the runtime (packaging/windows/README.txt.in).
if(cargf_fact_C_LIBRARY STREQUAL "ucrt")
  set(cargf_readme_runtime "the UCRT (ucrtbase.dll)")
  set(cargf_readme_atan2f "the UCRT's")
  set(cargf_readme_imports "atan2f alone, from the UCRT")
  set(cargf_readme_other "A program of msvcrt.dll that loaded\nthis DLL would load the UCRT beside it: two C runtimes in one program.")
else()
  set(cargf_readme_runtime "msvcrt (msvcrt.dll)")
  set(cargf_readme_atan2f "MinGW-w64's")
  set(cargf_readme_imports "nothing")
  set(cargf_readme_other "Its DLL's atan2f is MinGW-w64's,\nlinked in: a program of the UCRT that loaded it would get that atan2f's answers, not its own.")
endif()

# atan2f is the one that the toolchain gives a program: for msvcrt, MinGW-w64's own, linked
# statically (MinGW's libm is an empty stub and msvcrt.dll's atan2f is not the one that
# programs get); for the UCRT, the UCRT's, imported from it by name. Named here, since the
# default libraries are not linked. Which archive holds it is the toolchain's to say
# (libmingwex up to mingw-w64 11, libmsvcrt from 12 on, which is the UCRT's import library in
# a UCRT sysroot): the archive that a program's own link, with the default libraries, takes it
# from, as the linker's trace names it (ARCHIVE(MEMBER), whatever the linker prints before it).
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
string(REGEX MATCH "([^ \n]*/)?lib([^/ \n]+)\\.a\\(([^)\n]+)\\): definition of ${cargf_atan2f_symbol}\n"
  cargf_atan2f_definition "${cargf_atan2f_trace}")
if(NOT cargf_atan2f_probe_linked OR NOT cargf_atan2f_definition)
  message(FATAL_ERROR "cargf: no archive of the toolchain's default libraries gives a program "
    "${cargf_atan2f_symbol}, by the linker's trace; the probe's link:\n${cargf_atan2f_trace}")
endif()
set(cargf_atan2f_library ${CMAKE_MATCH_2})
message(STATUS "cargf: atan2f, for ${cargf_fact_C_LIBRARY}, from MinGW-w64's lib${cargf_atan2f_library}.a(${CMAKE_MATCH_3})")
target_link_libraries(cargf PRIVATE ${cargf_atan2f_library})
target_link_options(cargf PRIVATE
  # No start files, C or C++ runtime or compiler runtime: the DLL then imports nothing at all
  # but the UCRT's atan2f, where it is the UCRT's, and loads beside a program with no other DLL
  # of the toolchain's (libgcc_s, libwinpthread).
  -nostartfiles
  -nodefaultlibs
  # Every symbol resolved at link time.
  -Wl,--no-undefined
  # A DLL that can be loaded anywhere, high too, with a stack and data that cannot run.
  -Wl,--dynamicbase -Wl,--nxcompat $<$<STREQUAL:${CMAKE_SYSTEM_PROCESSOR},x86_64>:-Wl,--high-entropy-va>
  # No timestamp in the header, so that a build is reproducible.
  -Wl,--no-insert-timestamp)
set_property(TARGET cargf APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/src/cargf.def)

# cargf_windows_version_file(FILE): the CMake package's version file, FILE, which holds a
# consumer to this build's C runtime as well as to its version: a toolchain of the other
# runtime does not take the package (find_package goes on looking, and lists it as "version:
# VERSION (RUNTIME, not THEIRS)"), since its programs would load two C runtimes.
function(cargf_windows_version_file file)
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/cargfConfigBasicVersion.cmake
    COMPATIBILITY SameMajorVersion)
  file(READ ${PROJECT_BINARY_DIR}/cargfConfigBasicVersion.cmake basic)
  file(READ ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows_c_runtime.cmake runtime_function)
  file(CONFIGURE OUTPUT ${file} @ONLY CONTENT [=[@basic@
# This package is for programs of the C runtime @cargf_fact_C_LIBRARY@ alone.
@runtime_function@
if(NOT PACKAGE_VERSION_UNSUITABLE)
  cargf_windows_c_runtime(cargf_consumer_c_runtime)
  if(cargf_consumer_c_runtime AND NOT cargf_consumer_c_runtime STREQUAL "@cargf_fact_C_LIBRARY@")
    set(PACKAGE_VERSION "${PACKAGE_VERSION} (@cargf_fact_C_LIBRARY@, not ${cargf_consumer_c_runtime})")
    set(PACKAGE_VERSION_UNSUITABLE TRUE)
  endif()
endif()
]=])
endfunction()
