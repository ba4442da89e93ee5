# SPDX-License-Identifier: MIT
#
# Read after CMake's rules for Clang (cmake/toolchains/emscripten.cmake names it as
# CMAKE_USER_MAKE_RULES_OVERRIDE): link-time optimization is full LTO, not the ThinLTO that
# CMake asks of Clang, since emcc links a ThinLTO program with system libraries built for it,
# which Debian's frozen cache does not hold and emcc may not build there; it holds them built
# for full LTO.
foreach(language C CXX)
  set(CMAKE_${language}_COMPILE_OPTIONS_IPO -flto)
endforeach()
