# SPDX-License-Identifier: MIT
#
# cargf_add_test_program(NAME SOURCE... LIBRARY TARGET [MEASURED]): a test or benchmark
# program, built as cargf's users build theirs and linked with the library TARGET, with what
# every one of them needs: the tests' support headers, and require_own_cargf(), which knows
# from TARGET's type where the program's cargf must be. A MEASURED program (a benchmark,
# or one that callgrind counts) is never sanitized.

# The flavours, in the order of the libraries, and the library of each, by its flavour.
set(cargf_flavours "")
foreach(library IN LISTS cargf_libraries)
  get_target_property(flavour ${library} CARGF_FLAVOUR)
  list(APPEND cargf_flavours ${flavour})
  set(cargf_flavour_library_${flavour} ${library})
endforeach()

# The flags as the user gave them, coverage included: the top directory takes coverage out of
# its own, which only the library is built with.
set(CMAKE_C_FLAGS "${cargf_given_c_flags}")
set(CMAKE_CXX_FLAGS "${cargf_given_cxx_flags}")

# Position independent executables where the toolchain does not make them by default (m68k,
# hppa): without this, POSITION_INDEPENDENT_CODE compiles with -fPIE but links without -pie,
# and a program's address of cargf is a stub in the program.
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)

# Windows has no dladdr, and MinGW-w64's C library links a cargf of its own statically: there
# the proof reads the module that holds cargf, or the program's own COFF symbol table, for
# which it is told the DLL's name and the library's source file, as the symbol table's .file
# record names it.
if(cargf_fact_NO_SHARED_LIBRARY)
  # Bare metal, which has no dladdr either: the runner proves each program's cargf from its
  # link map and symbol table before it starts it (support/run_semihosted.sh).
  set(cargf_own_cargf_source own_cargf_linked_whole.cpp)
  set(cargf_own_cargf_definitions "")
elseif(cargf_fact_SYSTEM STREQUAL "Windows")
  set(cargf_own_cargf_source own_cargf_windows.cpp)
  set(cargf_own_cargf_definitions "CARGF_TEST_DLL_NAME=\"${cargf_fact_DLL_NAME}\""
    "CARGF_TEST_SOURCE=\"s_cargf.cpp\"")
else()
  set(cargf_own_cargf_source own_cargf.cpp)
  set(cargf_own_cargf_definitions "")
  # dladdr's library, for own_cargf.cpp.
  set(cargf_own_cargf_libraries ${CMAKE_DL_LIBS})
endif()

# Where the C library has no start code for the board (newlib on a Cortex-M), every program
# is built with the tests' own (CARGF_BOARD_START_SOURCES, tests/bare_metal_board.cmake),
# compiled once.
if(CARGF_BOARD_START_SOURCES AND NOT TARGET cargf_test_start)
  enable_language(ASM)
  add_library(cargf_test_start OBJECT ${CARGF_BOARD_START_SOURCES})
  target_compile_options(cargf_test_start PRIVATE -Wall -Wextra)
endif()

function(cargf_add_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "MEASURED" "LIBRARY" "")
  set(support ${PROJECT_SOURCE_DIR}/tests/support)
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS} ${support}/${cargf_own_cargf_source})
  target_include_directories(${name} PRIVATE ${support})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_compile_definitions(${name} PRIVATE
    CARGF_TEST_SHARED=$<STREQUAL:$<TARGET_PROPERTY:${arg_LIBRARY},TYPE>,SHARED_LIBRARY>
    ${cargf_own_cargf_definitions})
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
  if(CARGF_BOARD_NO_TEST_PROGRAMS)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  # A program linked whole, with no loader to relocate it (bare metal), is linked where it runs.
  if(cargf_fact_NO_SHARED_LIBRARY)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  endif()
  if(TARGET cargf_test_start)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:cargf_test_start>)
  endif()
  # The library's own targets carry the consumer flags, as they do for its users.
  target_link_libraries(${name} PRIVATE ${arg_LIBRARY} m ${cargf_own_cargf_libraries})
  # Where only the C++ library's headers are to be had, the program takes those and links
  # as a C program.
  if(cargf_fact_NO_CXX_LIBRARY)
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${CARGF_CXX_HEADERS_FLAGS}>)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE C)
  endif()
  if(cargf_fact_SYSTEM STREQUAL "Windows")
    # The toolchain's own runtime (libgcc, libwinpthread, libstdc++) linked in, so that a test
    # program runs beside libcargf-1.dll alone, as a user's program would ship it.
    target_link_options(${name} PRIVATE -static)
  endif()
  if(CARGF_SANITIZE AND NOT arg_MEASURED)
    # The library itself stays as shipped: it has no memory access or shared state to
    # check, and instrumenting it would add the calls that the binary checks forbid.
    target_compile_options(${name} PRIVATE -fsanitize=${CARGF_SANITIZE} -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
    target_link_options(${name} PRIVATE -fsanitize=${CARGF_SANITIZE})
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
