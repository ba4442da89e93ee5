// SPDX-License-Identifier: MIT
// Every test program calls require_own_cargf() before its first call of cargf: the C
// library ships a cargf of its own, and a test that reached that one would prove nothing.
#ifndef CARGF_TESTS_OWN_CARGF_HPP
#define CARGF_TESTS_OWN_CARGF_HPP

// Stops the program unless the cargf at `bound` (the address the program's calls reach)
// is this library's: in libcargf.so for a program built with CARGF_TEST_SHARED set,
// otherwise in the program itself, linked from an archive. (On Windows, the program's file
// shows it: pe_own_cargf_fault.)
void require_own_cargf(const void *bound);

#ifdef _WIN32
#include <string>

// Why the PE program at `path` does not call this library's cargf (the DLL's where `shared`,
// else an archive's), or empty where it does.
std::string pe_own_cargf_fault(const char *path, bool shared);
#endif

#endif
