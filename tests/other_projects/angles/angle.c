/* SPDX-License-Identifier: MIT */
#include <complex.h>
#include <string.h>

#include "angles.h"

uint32_t angles_argument_bits(uint32_t re_bits, uint32_t im_bits) {
  /* A float complex is laid out as two floats, the real part first (C11 6.2.5). */
  uint32_t parts[2] = {re_bits, im_bits}, bits;
  float complex z;
  float angle;
  memcpy(&z, parts, sizeof z);
  angle = cargf(z);
  memcpy(&bits, &angle, sizeof bits);
  return bits;
}
