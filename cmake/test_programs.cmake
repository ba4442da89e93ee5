# SPDX-License-Identifier: MIT
#
# cargf_add_test_program(NAME SOURCE... [LIBRARY target] [MEASURED]): a test or benchmark
# program, built as cargf's users build theirs, plus what every test program here needs. A
# MEASURED program (a benchmark, or one that callgrind counts) is never sanitized.

function(cargf_add_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "MEASURED" "LIBRARY" "")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_target_properties(${name} PROPERTIES
    C_STANDARD 11
    C_STANDARD_REQUIRED ON
    CXX_STANDARD 17
    CXX_STANDARD_REQUIRED ON
    CXX_EXTENSIONS OFF
    # Position independent, so that an address taken of cargf is where it really is, not
    # a stub in the program.
    POSITION_INDEPENDENT_CODE ON)
  if(arg_LIBRARY)
    # The library's own targets carry the consumer flags, as they do for its users.
    target_link_libraries(${name} PRIVATE ${arg_LIBRARY} m)
  endif()
  if(CARGF_SANITIZE AND NOT arg_MEASURED)
    # The library itself stays as shipped: it has no memory access or shared state to
    # check, and instrumenting it would add the calls that the binary checks forbid.
    target_compile_options(${name} PRIVATE -fsanitize=${CARGF_SANITIZE} -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
    target_link_options(${name} PRIVATE -fsanitize=${CARGF_SANITIZE})
  endif()
endfunction()
