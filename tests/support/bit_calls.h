// SPDX-License-Identifier: MIT
// cargf and the platform's atan2f called on bit patterns, from C (bit_calls.c), so that
// every call of cargf crosses the C ABI as a C program makes it, and every part and result
// is moved as bits.
#ifndef CARGF_TESTS_BIT_CALLS_H
#define CARGF_TESTS_BIT_CALLS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

uint32_t cargf_of_bits(uint32_t re_bits, uint32_t im_bits);
// Through a pointer the compiler cannot see through: the reference answer comes from the
// platform's library at run time, never from constant folding.
uint32_t atan2f_of_bits(uint32_t y_bits, uint32_t x_bits);

// Where cargf_of_bits's calls are bound, for require_own_cargf().
const void *called_cargf_address(void);

#ifdef __cplusplus
}
#endif

#endif
