// SPDX-License-Identifier: MIT
#include "bit_calls.h"

#include <complex.h>
#include <math.h>

#include "bits.h"
#include "x87_words.h"

uint32_t cargf_of_bits(uint32_t re_bits, uint32_t im_bits) {
#if CARGF_TESTS_WORDS
  return bits_of_float(cargf_of_words((struct complex_words){re_bits, im_bits}));
#else
  const uint32_t parts[2] = {re_bits, im_bits};  // a float complex: real part, then imaginary
  float complex z;
  memcpy(&z, parts, sizeof z);
  return bits_of_float(cargf(z));
#endif
}

uint32_t atan2f_of_bits(uint32_t y_bits, uint32_t x_bits) {
#if CARGF_TESTS_WORDS
  float (*volatile const platform_atan2f)(uint32_t, uint32_t) = atan2f_of_words;
  return bits_of_float(platform_atan2f(y_bits, x_bits));
#else
  float (*volatile const platform_atan2f)(float, float) = atan2f;
  return bits_of_float(platform_atan2f(float_of_bits(y_bits), float_of_bits(x_bits)));
#endif
}
