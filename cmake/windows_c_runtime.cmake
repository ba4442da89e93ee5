# SPDX-License-Identifier: MIT
#
# cargf_windows_c_runtime(OUT): the C runtime that the C headers of the project being
# configured are for, in OUT: `ucrt` where they define _UCRT (MinGW-w64's _mingw.h does so for
# the Universal C Runtime) or are MSVC's, `msvcrt` where they are neither; empty where no C or
# C++ compiler is enabled yet, or where the compiler compiles neither probe.
# The toolchain's triplet cannot tell (MSYS2's UCRT64 GCC is x86_64-w64-mingw32, as its MINGW64
# one is), nor its libraries (a UCRT sysroot's libmsvcrt.a is the UCRT's import library): its
# headers do. cmake/windows.cmake holds the build to the table's runtime with it, and the
# CMake package's version file, which carries a copy, holds a consumer to the package's.
# Compiled once a build tree (cached).
function(cargf_windows_c_runtime out)
  if(DEFINED CACHE{cargf_windows_c_runtime_found})
    set(${out} "${cargf_windows_c_runtime_found}" PARENT_SCOPE)
    return()
  endif()
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if("C" IN_LIST languages)
    set(extension c)
  elseif("CXX" IN_LIST languages)
    set(extension cpp)
  else()
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(folder ${CMAKE_BINARY_DIR}/CMakeFiles/cargf_windows_c_runtime)
  # Compiled, not linked: the headers alone answer. One probe for each runtime, so that a
  # compiler that compiles neither answers neither.
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(runtime "")
  # MSVC's own headers (cl, clang-cl: _MSC_VER without MinGW's __MINGW32__) are the UCRT's
  # whatever they define, as MSVC has linked nothing else since Visual Studio 2015.
  set(ucrt "defined(_UCRT) || (defined(_MSC_VER) && !defined(__MINGW32__))")
  foreach(candidate ucrt msvcrt)
    set(test "!(${ucrt})")
    if(candidate STREQUAL "msvcrt")
      set(test "${ucrt}")
    endif()
    file(WRITE ${folder}/${candidate}.${extension}
      "#include <stdlib.h>\n#if ${test}\n#error not for ${candidate}\n#endif\n")
    try_compile(cargf_windows_c_runtime_compiled ${folder}/${candidate} SOURCES ${folder}/${candidate}.${extension})
    if(cargf_windows_c_runtime_compiled)
      set(runtime ${candidate})
      break()
    endif()
  endforeach()
  set(cargf_windows_c_runtime_found ${runtime} CACHE INTERNAL
    "the C runtime of the toolchain's MinGW-w64 headers, for cargf")
  set(${out} ${runtime} PARENT_SCOPE)
endfunction()
