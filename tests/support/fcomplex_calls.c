// SPDX-License-Identifier: MIT
// In C, as an MSVC program declares cargf: MSVC's <complex.h> has no float complex, and
// declares cargf on _Fcomplex, a structure of two floats, the real part first. Windows x64
// passes that 8-byte structure in rcx, as it passes a float complex; x86 passes it on the
// stack as two words, as it does a float complex. This file includes no <complex.h>.
#include "fcomplex_calls.h"

#include <string.h>

typedef struct _C_float_complex {
  float _Val[2];
} _Fcomplex;

float cargf(_Fcomplex z);

uint32_t cargf_of_fcomplex_bits(uint32_t re_bits, uint32_t im_bits) {
  const uint32_t parts[2] = {re_bits, im_bits};
  _Fcomplex z;
  memcpy(&z, parts, sizeof z);  // as bits: a signalling NaN stays signalling
  float (*volatile const call)(_Fcomplex) = cargf;
  const float result = call(z);
  uint32_t bits;
  memcpy(&bits, &result, sizeof bits);
  return bits;
}

const void *fcomplex_cargf_address(void) { return (const void *)&cargf; }
