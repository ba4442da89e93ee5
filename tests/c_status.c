// SPDX-License-Identifier: MIT
// cargf(z) leaves the floating-point status flags and errno exactly as atan2f(y, x) leaves
// them for the same parts: from a clean start, and with every flag and errno already set
// (cargf neither clears nor tests them).
#include <complex.h>
#include <errno.h>
#include <fenv.h>
#include <math.h>
#include <stdint.h>

#include "bits.h"
#include "check.h"

struct status_case {
  const char *name;
  uint32_t re, im;
  int atan2f_raises;  // flags the IEEE-annex atan2f must raise here, so the row proves something
};

static const struct status_case status_cases[] = {
    {"exact: 1+0i", 0x3f800000, 0x00000000, 0},
    {"inexact: 1+1i", 0x3f800000, 0x3f800000, FE_INEXACT},
    {"underflow: 1 + 2^-149 i", 0x3f800000, 0x00000001, FE_UNDERFLOW},
    {"underflow: max + 1i", 0x7f7fffff, 0x3f800000, FE_UNDERFLOW},
    {"invalid: signalling NaN real part", 0x7f800001, 0x3f800000, FE_INVALID},
    {"invalid: signalling NaN imaginary part", 0x3f800000, 0xffa00000, FE_INVALID},
    {"quiet NaN", 0x7fc00000, 0x3f800000, 0},
    {"signed zeros: -0-0i", 0x80000000, 0x80000000, 0},
    {"infinities: -inf+inf i", 0xff800000, 0x7f800000, 0},
};

struct status {
  uint32_t result;
  int flags;
  int error;
};

static void start(int dirty) {
  feclearexcept(FE_ALL_EXCEPT);
  errno = 0;
  if (dirty) {
    feraiseexcept(FE_ALL_EXCEPT);
    errno = EDOM;  // neither call writes EDOM, so it must survive both
  }
}

static struct status after_atan2f(const struct status_case *c, int dirty) {
  float y = float_of_bits(c->im), x = float_of_bits(c->re);
  start(dirty);
  float r = platform_atan2f(y, x);
  struct status s = {bits_of_float(r), fetestexcept(FE_ALL_EXCEPT), errno};
  return s;
}

static struct status after_cargf(const struct status_case *c, int dirty) {
  float complex z = complex_of_bits(c->re, c->im);
  start(dirty);
  float r = cargf(z);
  struct status s = {bits_of_float(r), fetestexcept(FE_ALL_EXCEPT), errno};
  return s;
}

int main(void) {
  for (size_t i = 0; i < sizeof status_cases / sizeof status_cases[0]; i++) {
    const struct status_case *c = &status_cases[i];
    for (int dirty = 0; dirty <= 1; dirty++) {
      const char *from = dirty ? "flags and errno set" : "clean start";
      struct status want = after_atan2f(c, dirty);
      struct status got = after_cargf(c, dirty);
      check(got.result == want.result, "%s, %s: cargf gave 0x%08x, atan2f 0x%08x", c->name, from,
            got.result, want.result);
      check(got.flags == want.flags, "%s, %s: cargf left flags 0x%x, atan2f 0x%x", c->name, from,
            got.flags, want.flags);
      check(got.error == want.error, "%s, %s: cargf left errno %d, atan2f %d", c->name, from,
            got.error, want.error);
      if (!dirty)
        check((want.flags & c->atan2f_raises) == c->atan2f_raises,
              "%s: atan2f raised 0x%x, expected at least 0x%x", c->name, want.flags,
              c->atan2f_raises);
    }
  }
  return check_summary();
}
