// SPDX-License-Identifier: MIT
// A program linked whole, with no dynamic loader (bare metal, WebAssembly): nothing at run time
// says which object a function came from. The runner (support/run_semihosted.sh, run_wasi.sh,
// run_emscripten.sh) has proven, before it started the program, from its link map (or the
// link's trace) and its symbol table (or name section), that its one cargf is this library's
// archive's, and starts no other; here the program says so, and stops if its calls reach no
// cargf at all.
#include <cstdio>
#include <cstdlib>

#include "own_cargf.hpp"

void require_own_cargf(const void *bound) {
  if (bound == nullptr) {
    std::printf("FAIL: the program's calls reach no cargf; stopping before the first call\n");
    std::exit(1);
  }
  std::printf(
      "note: linked whole: cargf shown to be this library's from the link map (or trace) and "
      "the symbol table (or name section) before the run (the target's runner)\n");
}
