// SPDX-License-Identifier: MIT
// In C, compiled by the C compiler: every call of cargf that the tests make crosses the C
// ABI as a C program makes it, on a float complex built from bits, and its result goes
// back as bits.
#include "bit_calls.h"

#include <complex.h>
#include <math.h>
#include <string.h>

#include "x87_words.h"

static uint32_t bits_of(float f) {
  uint32_t bits;
  memcpy(&bits, &f, sizeof bits);
  return bits;
}

uint32_t cargf_of_bits(uint32_t re_bits, uint32_t im_bits) {
#if CARGF_TESTS_WORDS
  return bits_of(cargf_of_words((struct complex_words){re_bits, im_bits}));
#else
  const uint32_t parts[2] = {re_bits, im_bits};  // a float complex: real part, then imaginary
  float complex z;
  memcpy(&z, parts, sizeof z);
  return bits_of(cargf(z));
#endif
}

uint32_t atan2f_of_bits(uint32_t y_bits, uint32_t x_bits) {
#if CARGF_TESTS_WORDS
  float (*volatile const platform_atan2f)(uint32_t, uint32_t) = atan2f_of_words;
  return bits_of(platform_atan2f(y_bits, x_bits));
#else
  float (*volatile const platform_atan2f)(float, float) = atan2f;
  float y, x;
  memcpy(&y, &y_bits, sizeof y);
  memcpy(&x, &x_bits, sizeof x);
  return bits_of(platform_atan2f(y, x));
#endif
}

const void *called_cargf_address(void) { return (const void *)&cargf; }
