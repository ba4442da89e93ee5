// SPDX-License-Identifier: MIT
// Every test program calls require_own_cargf() before its first call of cargf: the C
// library ships a cargf of its own, and a test that reached that one would prove nothing.
#ifndef CARGF_TESTS_OWN_CARGF_HPP
#define CARGF_TESTS_OWN_CARGF_HPP

// Stops the program unless the cargf at `bound` (the address the program's calls reach)
// is this library's: in libcargf.so for a program built with CARGF_TEST_SHARED set,
// otherwise in the program itself, linked from an archive.
void require_own_cargf(const void *bound);

#endif
