# SPDX-License-Identifier: MIT
#
# The rules that every test and benchmark program of cargf follows, as two functions; a
# directory includes this file and states its rules once, then adds its programs (and every
# test of that directory runs in the C locale: the end of this file).
#
# cargf_test_programs(LIBRARIES LIBRARY... [START_SOURCES SOURCE...] [CXX_HEADERS_FLAGS FLAG...]
#                     [NOT_BUILT REASON] [SANITIZE CHECKS])
#   The rules of the calling directory's programs, linked with the cargf targets LIBRARIES, the
#   ones that users link (cargf::cargf, not the shared library's own target), each of which
#   carries its flavour as its CARGF_FLAVOUR property, for the target whose facts the caller
#   has (cargf_fact_*: cargf_target_facts() of cmake/table.cmake, with what the toolchain
#   found, as tests/bare_metal_board.cmake adds). START_SOURCES: the start
#   code that every program is built with, where the C library has none for the board (the
#   caller enables ASM for it, which a function cannot). CXX_HEADERS_FLAGS: where the target has
#   no C++ library (NO_CXX_LIBRARY), the flags that give C++ the header-only parts of one.
#   NOT_BUILT: why no program can be built for the target: each is then left out of the build,
#   and its test says why (tests/CMakeLists.txt). SANITIZE: the checks, as for -fsanitize=,
#   that the programs but the measured ones are built with.
#   Sets in the caller cargf_flavours, the flavours in the order of LIBRARIES, and
#   cargf_flavour_library_FLAVOUR, the library of each. The rules are kept as properties of
#   the directory, CARGF_TEST_PROGRAM_*, which tests/windows.cmake reads too:
#   _OWN_CARGF_SOURCE and _OWN_CARGF_DEFINITIONS are the proof of a program's cargf (below).
#
# cargf_add_test_program(NAME SOURCE... LIBRARY TARGET [MEASURED])
#   A program built as cargf's users build theirs and linked with the library TARGET, with the
#   tests' support headers and require_own_cargf(), which knows from TARGET's flavour where the
#   program's cargf must be. A MEASURED program (a benchmark, or one that callgrind counts) is
#   never sanitized.

include(CheckPIESupported)

function(cargf_test_programs)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NOT_BUILT;SANITIZE" "LIBRARIES;START_SOURCES;CXX_HEADERS_FLAGS")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_LIBRARIES)
    message(FATAL_ERROR "cargf_test_programs: usage: LIBRARIES LIBRARY... [START_SOURCES SOURCE...] "
      "[CXX_HEADERS_FLAGS FLAG...] [NOT_BUILT REASON] [SANITIZE CHECKS]")
  endif()
  # Position independent executables where the toolchain does not make them by default (m68k,
  # hppa): without this, POSITION_INDEPENDENT_CODE compiles with -fPIE but links without -pie,
  # and a program's address of cargf is a stub in the program. (Its findings are cache entries.)
  check_pie_supported(LANGUAGES C CXX)

  # The flavours, in the order of the libraries, and the library of each, by its flavour.
  set(flavours "")
  foreach(library IN LISTS arg_LIBRARIES)
    get_target_property(flavour ${library} CARGF_FLAVOUR)
    list(APPEND flavours ${flavour})
    set(cargf_flavour_library_${flavour} ${library} PARENT_SCOPE)
  endforeach()
  set(cargf_flavours ${flavours} PARENT_SCOPE)

  # Windows has no dladdr, and MinGW-w64's C library links a cargf of its own statically:
  # there the proof reads the module that holds cargf, or the program's own COFF symbol table,
  # for which it is told the DLL's name and the library's source file, as the symbol table's
  # .file record names it.
  cmake_path(SET support NORMALIZE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tests/support")
  set(own_cargf_definitions "")
  set(own_cargf_libraries "")
  if(cargf_fact_NO_SHARED_LIBRARY)
    # Bare metal, which has no dladdr either: the runner proves each program's cargf from its
    # link map and symbol table before it starts it (support/run_semihosted.sh).
    set(own_cargf_source own_cargf_linked_whole.cpp)
  elseif(cargf_fact_SYSTEM STREQUAL "Windows")
    set(own_cargf_source own_cargf_windows.cpp)
    set(own_cargf_definitions "CARGF_TEST_DLL_NAME=\"${cargf_fact_DLL_NAME}\""
      "CARGF_TEST_SOURCE=\"s_cargf.cpp\"")
  else()
    set(own_cargf_source own_cargf.cpp)
    # dladdr's library, for own_cargf.cpp.
    set(own_cargf_libraries ${CMAKE_DL_LIBS})
  endif()

  # The start code, compiled once for every program that takes it.
  if(arg_START_SOURCES AND NOT TARGET cargf_test_start)
    get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
    if(NOT ASM IN_LIST languages)
      message(FATAL_ERROR "cargf_test_programs: enable ASM before, for START_SOURCES")
    endif()
    add_library(cargf_test_start OBJECT ${arg_START_SOURCES})
    target_compile_options(cargf_test_start PRIVATE -Wall -Wextra)
  endif()
  set(start_objects "")
  if(arg_START_SOURCES)
    set(start_objects $<TARGET_OBJECTS:cargf_test_start>)
  endif()

  set_directory_properties(PROPERTIES
    CARGF_TEST_PROGRAM_SUPPORT_DIR "${support}"
    CARGF_TEST_PROGRAM_OWN_CARGF_SOURCE "${support}/${own_cargf_source}"
    CARGF_TEST_PROGRAM_OWN_CARGF_DEFINITIONS "${own_cargf_definitions}"
    CARGF_TEST_PROGRAM_OWN_CARGF_LIBRARIES "${own_cargf_libraries}"
    CARGF_TEST_PROGRAM_START_OBJECTS "${start_objects}"
    CARGF_TEST_PROGRAM_LINKED_WHOLE "${cargf_fact_NO_SHARED_LIBRARY}"
    CARGF_TEST_PROGRAM_CXX_HEADERS_ONLY "${cargf_fact_NO_CXX_LIBRARY}"
    CARGF_TEST_PROGRAM_CXX_HEADERS_FLAGS "${arg_CXX_HEADERS_FLAGS}"
    CARGF_TEST_PROGRAM_SYSTEM "${cargf_fact_SYSTEM}"
    CARGF_TEST_PROGRAM_NOT_BUILT "${arg_NOT_BUILT}"
    CARGF_TEST_PROGRAM_SANITIZE "${arg_SANITIZE}")
endfunction()

function(cargf_add_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "MEASURED" "LIBRARY" "")
  foreach(rule SUPPORT_DIR OWN_CARGF_SOURCE OWN_CARGF_DEFINITIONS OWN_CARGF_LIBRARIES START_OBJECTS
      LINKED_WHOLE CXX_HEADERS_ONLY CXX_HEADERS_FLAGS SYSTEM NOT_BUILT SANITIZE)
    get_directory_property(${rule} CARGF_TEST_PROGRAM_${rule})
  endforeach()
  if(NOT SUPPORT_DIR)
    message(FATAL_ERROR "cargf_add_test_program(${name}): this directory has called no cargf_test_programs()")
  endif()
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS} ${OWN_CARGF_SOURCE})
  target_include_directories(${name} PRIVATE ${SUPPORT_DIR})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_compile_definitions(${name} PRIVATE
    CARGF_TEST_SHARED=$<STREQUAL:$<TARGET_PROPERTY:${arg_LIBRARY},CARGF_FLAVOUR>,shared>
    ${OWN_CARGF_DEFINITIONS})
  set_target_properties(${name} PROPERTIES
    C_STANDARD 11
    C_STANDARD_REQUIRED ON
    CXX_STANDARD 20
    CXX_STANDARD_REQUIRED ON
    CXX_EXTENSIONS OFF
    # Position independent, so that an address taken of cargf is where it really is, not
    # a stub in the program.
    POSITION_INDEPENDENT_CODE ON)
  # Where no C++ program can be built for the target (tests/bare_metal_board.cmake), none is:
  # its test says why (tests/CMakeLists.txt).
  if(NOT_BUILT)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  # A program linked whole, with no loader to relocate it (bare metal), is linked where it runs.
  if(LINKED_WHOLE)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  endif()
  if(START_OBJECTS)
    target_sources(${name} PRIVATE ${START_OBJECTS})
  endif()
  # The library's own targets carry the consumer flags, as they do for its users. libm comes
  # from the C++ compiler's driver, after everything: named here, it would stand before the
  # shared library, which CMake places after the program's own libraries, and a seam's
  # __real_cargf (support/wrapped_cargf.c), a plain cargf to the linker, would bind libm's.
  target_link_libraries(${name} PRIVATE ${arg_LIBRARY} ${OWN_CARGF_LIBRARIES})
  # Where only the C++ library's headers are to be had, the program takes those and links
  # as a C program, with libm named (there is no shared library there).
  if(CXX_HEADERS_ONLY)
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${CXX_HEADERS_FLAGS}>)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE C)
    target_link_libraries(${name} PRIVATE m)
  endif()
  if(SYSTEM STREQUAL "Windows")
    # The toolchain's own runtime (libgcc, libwinpthread, libstdc++) linked in, so that a test
    # program runs beside libcargf-1.dll alone, as a user's program would ship it.
    target_link_options(${name} PRIVATE -static)
  endif()
  if(SANITIZE AND NOT arg_MEASURED)
    # The library itself stays as shipped: it has no memory access or shared state to
    # check, and instrumenting it would add the calls that the binary checks forbid.
    target_compile_options(${name} PRIVATE -fsanitize=${SANITIZE} -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
    target_link_options(${name} PRIVATE -fsanitize=${SANITIZE})
  endif()
endfunction()

# Every test of the directory that includes this runs in the C locale, with no LANGUAGE,
# whatever the builder's environment, as the shell checks set themselves (support/check.sh):
# each tool whose output a test reads, the compiler's and linker's included, speaks untranslated.
function(cargf_tests_in_c_locale)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT_MODIFICATION LC_ALL=set:C LANGUAGE=unset:)
  endif()
endfunction()
# Once the directory is read, every test of it added.
cmake_language(DEFER CALL cargf_tests_in_c_locale)
