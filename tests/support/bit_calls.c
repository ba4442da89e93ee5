// SPDX-License-Identifier: MIT
#include "bit_calls.h"

#include "bits.h"

uint32_t cargf_of_bits(uint32_t re_bits, uint32_t im_bits) {
  return bits_of_float(cargf(complex_of_bits(re_bits, im_bits)));
}

uint32_t atan2f_of_bits(uint32_t y_bits, uint32_t x_bits) {
  return bits_of_float(platform_atan2f(float_of_bits(y_bits), float_of_bits(x_bits)));
}
