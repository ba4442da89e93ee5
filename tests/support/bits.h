// SPDX-License-Identifier: MIT
// Floats to and from their bit patterns by copying, never by arithmetic, so that a
// signalling NaN stays signalling and every payload and sign survives; and the
// platform's NaN encoding, for tables written in bits.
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

#define SIGN_BIT 0x80000000u
#define TOP_FRACTION_BIT 0x00400000u

// A NaN's top fraction bit marks it quiet in IEEE 754-2008, and signalling in the legacy
// encoding that MIPS processors without the 2008 mode use. A payload is nonzero and below
// the top fraction bit.
#if defined(__mips__) && !defined(__mips_nan2008)
#define QUIET_NAN(payload) (0x7f800000u | (payload))
#define SIGNALLING_NAN(payload) (0x7f800000u | TOP_FRACTION_BIT | (payload))
#define DEFAULT_QUIET_NAN 0x7fbfffffu
#else
#define QUIET_NAN(payload) (0x7f800000u | TOP_FRACTION_BIT | (payload))
#define SIGNALLING_NAN(payload) (0x7f800000u | (payload))
#define DEFAULT_QUIET_NAN 0x7fc00000u
#endif

static inline int is_nan_bits(uint32_t bits) { return (bits & 0x7fffffffu) > 0x7f800000u; }

// The same NaN made quiet, as loading it into an x87 register makes it.
static inline uint32_t quieted_bits(uint32_t bits) { return bits | TOP_FRACTION_BIT; }

#endif
