# SPDX-License-Identifier: MIT
#
# cargf in every target of a CMake project that is not yours to edit (docs/other-projects.md):
#   cmake -S SOURCE -B BUILD -DCMAKE_PROJECT_INCLUDE=PREFIX/lib/cmake/cargf/cargfProjectInclude.cmake
# with -DCARGF_FLAVOUR=static or -DCARGF_FLAVOUR=profiling for an archive in place of the
# shared library. CMake reads this file after the project's first project() call: every target
# that the project adds from there on, in that directory and below, OBJECT libraries too,
# compiles with -fno-builtin-cargf and links the flavour's target, whatever signature its own
# target_link_libraries() calls use. The project's configure checks (try_compile, try_run) are
# projects of their own, which this file does not reach: they answer as without cargf.

# Once, for the project's first project(): link_libraries() reaches the directories below.
include_guard(GLOBAL)

set(CARGF_FLAVOUR shared CACHE STRING
  "The cargf that every target of the project links: shared, static or profiling")
set_property(CACHE CARGF_FLAVOUR PROPERTY STRINGS shared static profiling)

block()
  # The package that this file was installed with, whatever CMAKE_PREFIX_PATH finds first.
  find_package(cargf 1 CONFIG REQUIRED PATHS ${CMAKE_CURRENT_LIST_DIR} NO_DEFAULT_PATH)
  set(target_of_shared cargf::cargf)
  set(target_of_static cargf::cargf_static)
  set(target_of_profiling cargf::cargf_p)
  set(target "${target_of_${CARGF_FLAVOUR}}")
  if(NOT target)
    message(FATAL_ERROR "cargf: CARGF_FLAVOUR is '${CARGF_FLAVOUR}', not shared, static or profiling")
  elseif(NOT TARGET ${target})
    message(FATAL_ERROR "cargf: the install in ${CMAKE_CURRENT_LIST_DIR} has no ${CARGF_FLAVOUR} "
      "flavour (${target})")
  endif()
  link_libraries(${target})
  message(STATUS "cargf: every target of ${PROJECT_NAME} links ${target}")
endblock()
