// SPDX-License-Identifier: MIT
// Floats to and from their bit patterns by copying, never by arithmetic, so that a
// signalling NaN stays signalling and every payload and sign survives.
#ifndef CARGF_TESTS_BITS_H
#define CARGF_TESTS_BITS_H

#include <stdint.h>
#include <string.h>

static inline float float_of_bits(uint32_t bits) {
  float f;
  memcpy(&f, &bits, sizeof f);
  return f;
}

static inline uint32_t bits_of_float(float f) {
  uint32_t bits;
  memcpy(&bits, &f, sizeof bits);
  return bits;
}

#ifndef __cplusplus
#include <complex.h>
#include <math.h>

// A float complex is laid out as the real part, then the imaginary part.
static inline float complex complex_of_bits(uint32_t re_bits, uint32_t im_bits) {
  const uint32_t parts[2] = {re_bits, im_bits};
  float complex z;
  memcpy(&z, parts, sizeof z);
  return z;
}

// The platform's atan2f through a pointer the compiler cannot see through, so that the
// reference answer comes from the library at run time, never from constant folding.
static inline float platform_atan2f(float y, float x) {
  float (*volatile const atan2f_at_run_time)(float, float) = atan2f;
  return atan2f_at_run_time(y, x);
}
#endif

#endif
