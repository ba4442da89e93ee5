// SPDX-License-Identifier: MIT
// cargf called as an MSVC program calls it, from C (fcomplex_calls.c): on MSVC's _Fcomplex.
#ifndef CARGF_TESTS_FCOMPLEX_CALLS_H
#define CARGF_TESTS_FCOMPLEX_CALLS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// cargf of the parts given as bits, passed as an _Fcomplex; its result as bits.
uint32_t cargf_of_fcomplex_bits(uint32_t re_bits, uint32_t im_bits);

// Where those calls are bound, for require_own_cargf().
const void *fcomplex_cargf_address(void);

#ifdef __cplusplus
}
#endif

#endif
