// SPDX-License-Identifier: MIT
// own_cargf_pe PROGRAM dll|static: exits 0 if the PE program PROGRAM calls this library's
// cargf (the DLL's, or an archive's), else says why and exits 1. The shell checks run it before
// they run a program; it is the proof that the test programs make of themselves
// (own_cargf_windows.cpp).
#include <cstdio>
#include <string>
#include <string_view>

#include "own_cargf.hpp"

int main(int argc, char **argv) {
  const std::string_view form = argc == 3 ? argv[2] : "";
  if (form != "dll" && form != "static") {
    std::printf("usage: own_cargf_pe PROGRAM dll|static\n");
    return 2;
  }
  const std::string fault = pe_own_cargf_fault(argv[1], form == "dll");
  if (fault.empty()) return 0;
  std::printf("%s\n", fault.c_str());
  return 1;
}
