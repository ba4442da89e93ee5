/* SPDX-License-Identifier: MIT */
/* A program of libangles' users (docs/other-projects.md): it calls no cargf itself, only
   libangles, whose calls of cargf its link binds. Each argument is checked bit for bit
   against atan2f(im, re); it prints a tally and fails on any mismatch. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "angles.h"

int main(void) {
  /* Each row: the real part's bits and the imaginary part's. */
  static const uint32_t rows[][2] = {
      {0x3f800000, 0x3f800000}, /* 1 + i */
      {0xbf800000, 0x80000000}, /* -1 - 0i, on the cut: -pi */
      {0x00000001, 0x3f800000}, /* the least subnormal + i */
      {0xff800000, 0x7fc12345}, /* -inf + quiet NaN i, its payload kept */
  };
  unsigned passed = 0, failed = 0, i;
  for (i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    volatile uint32_t re_bits = rows[i][0], im_bits = rows[i][1];
    uint32_t re_word = re_bits, im_word = im_bits, want_bits;
    float re, im, want;
    memcpy(&re, &re_word, sizeof re);
    memcpy(&im, &im_word, sizeof im);
    want = atan2f(im, re);
    memcpy(&want_bits, &want, sizeof want_bits);
    if (angles_argument_bits(re_word, im_word) == want_bits) {
      passed++;
    } else {
      failed++;
      printf("FAIL: row %u: libangles 0x%08lx, atan2f 0x%08lx\n", i,
             (unsigned long)angles_argument_bits(re_word, im_word), (unsigned long)want_bits);
    }
  }
  printf("%u passed, %u failed\n", passed, failed);
  return failed != 0;
}
