// SPDX-License-Identifier: MIT
// cargf and the platform's atan2f called from C on bit patterns, for the C++ tests, so
// that every call of cargf crosses the C ABI as a C program makes it.
#ifndef CARGF_TESTS_BIT_CALLS_H
#define CARGF_TESTS_BIT_CALLS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

uint32_t cargf_of_bits(uint32_t re_bits, uint32_t im_bits);
uint32_t atan2f_of_bits(uint32_t y_bits, uint32_t x_bits);

#ifdef __cplusplus
}
#endif

#endif
