/* SPDX-License-Identifier: MIT */
/* The project's program: the argument of each input of angles_table.h, from libangles and
   from its own call of cargf, bit for bit against atan2f(im, re). It prints one line per
   mismatch and a tally, and fails on any mismatch. */
#include "angles.h"

#include <complex.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "angles_table.h"

static uint32_t bits_of(float value) {
  uint32_t bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

static float float_of(uint32_t bits) {
  float value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

/* A float complex is laid out as two floats, the real part first (C11 6.2.5). */
static float complex complex_of(uint32_t re_bits, uint32_t im_bits) {
  uint32_t parts[2] = {re_bits, im_bits};
  float complex z;
  memcpy(&z, parts, sizeof z);
  return z;
}

int main(void) {
  unsigned passed = 0, failed = 0, i;
  for (i = 0; i < sizeof angles_inputs / sizeof angles_inputs[0]; i++) {
    /* Read through volatile, so that no call below is worked out while compiling. */
    volatile uint32_t re_bits = angles_inputs[i].re, im_bits = angles_inputs[i].im;
    float re = float_of(re_bits), im = float_of(im_bits);
    uint32_t want = bits_of(atan2f(im, re));
    uint32_t from_library = angles_argument_bits(re_bits, im_bits);
    uint32_t from_program = bits_of(cargf(complex_of(re_bits, im_bits)));
    if (from_library == want && from_program == want) {
      passed++;
    } else {
      failed++;
      printf("FAIL: %s: atan2f 0x%08lx, libangles 0x%08lx, the program's cargf 0x%08lx\n",
             angles_inputs[i].name, (unsigned long)want, (unsigned long)from_library,
             (unsigned long)from_program);
    }
  }
  printf("%u passed, %u failed\n", passed, failed);
  return failed != 0;
}
