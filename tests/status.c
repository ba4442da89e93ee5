// SPDX-License-Identifier: MIT
// cargf(z) leaves the floating-point status flags and errno exactly as atan2f(y, x) leaves
// them for the same parts, and gives the same bits: from a clean start and with every
// flag and errno already set (cargf neither clears nor tests them), under every rounding
// mode that the platform really honours.
#include <complex.h>
#include <errno.h>
#include <fenv.h>
#include <stdint.h>

#include "bit_calls.h"
#include "bits.h"
#include "check.h"
#include "own_cargf.h"

struct status_case {
  const char *name;
  uint32_t re, im;
  int atan2f_raises;  // flags the IEEE-annex atan2f raises here, rounding to nearest
  int atan2f_errno;   // what glibc's atan2f sets errno to here, rounding to nearest
};

static const struct status_case status_cases[] = {
    {"exact: 1+0i", 0x3f800000, 0x00000000, 0, 0},
    {"inexact: 1+1i", 0x3f800000, 0x3f800000, FE_INEXACT, 0},
    {"underflow: 1 + 2^-149 i", 0x3f800000, 0x00000001, FE_UNDERFLOW, 0},
    {"underflow: max + 1i", 0x7f7fffff, 0x3f800000, FE_UNDERFLOW, 0},
    // The result rounds to zero: glibc's atan2f reports the range error in errno too.
    {"underflow to zero: max + 2^-149 i", 0x7f7fffff, 0x00000001, FE_UNDERFLOW, ERANGE},
    {"invalid: signalling NaN real part", SIGNALLING_NAN(0x000001), 0x3f800000, FE_INVALID, 0},
    {"invalid: signalling NaN imaginary part", 0x3f800000, SIGN_BIT | SIGNALLING_NAN(0x200000),
     FE_INVALID, 0},
    {"quiet NaN", DEFAULT_QUIET_NAN, 0x3f800000, 0, 0},
    {"signed zeros: -0-0i", 0x80000000, 0x80000000, 0, 0},
    {"infinities: -inf+inf i", 0xff800000, 0x7f800000, 0, 0},
};

struct rounding_mode {
  const char *name;
  int mode;
  uint32_t third, minus_third;  // 1/3 and -1/3 rounded in this mode
};

static const struct rounding_mode rounding_modes[] = {
    {"to nearest", FE_TONEAREST, 0x3eaaaaab, 0xbeaaaaab},
#ifdef FE_UPWARD
    {"upward", FE_UPWARD, 0x3eaaaaab, 0xbeaaaaaa},
#endif
#ifdef FE_DOWNWARD
    {"downward", FE_DOWNWARD, 0x3eaaaaaa, 0xbeaaaaab},
#endif
#ifdef FE_TOWARDZERO
    {"toward zero", FE_TOWARDZERO, 0x3eaaaaaa, 0xbeaaaaaa},
#endif
};

// A mode counts as honoured only if arithmetic really rounds that way once it is set:
// soft-float platforms accept every mode and go on rounding to nearest.
static int honoured(const struct rounding_mode *m) {
  if (fesetround(m->mode) != 0 || fegetround() != m->mode) return 0;
  volatile float one = 1.0f, three = 3.0f;
  uint32_t third = bits_of_float(one / three), minus_third = bits_of_float(-one / three);
  return third == m->third && minus_third == m->minus_third;
}

// Whether the platform's arithmetic raises status flags at all: soft-float arithmetic, and
// the math library built on it, raise none (though feraiseexcept may still set them).
static int arithmetic_raises_flags(void) {
  feclearexcept(FE_ALL_EXCEPT);
  volatile float one = 1.0f, three = 3.0f, third = one / three;
  (void)third;
  int raised = fetestexcept(FE_INEXACT) != 0;
  feclearexcept(FE_ALL_EXCEPT);
  return raised;
}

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
    errno = EDOM;  // neither call writes EDOM, so it must survive both unless overwritten
  }
}

static struct status after_atan2f(const struct status_case *c, int dirty) {
  start(dirty);
  uint32_t r = atan2f_of_bits(c->im, c->re);
  struct status s = {r, fetestexcept(FE_ALL_EXCEPT), errno};
  return s;
}

static struct status after_cargf(const struct status_case *c, int dirty) {
  start(dirty);
  uint32_t r = cargf_of_bits(c->re, c->im);
  struct status s = {r, fetestexcept(FE_ALL_EXCEPT), errno};
  return s;
}

static void check_parity(const struct rounding_mode *m, int flags_kept) {
  for (size_t i = 0; i < sizeof status_cases / sizeof status_cases[0]; i++) {
    const struct status_case *c = &status_cases[i];
    for (int dirty = 0; dirty <= 1; dirty++) {
      const char *from = dirty ? "flags and errno set" : "clean start";
      struct status want = after_atan2f(c, dirty);
      struct status got = after_cargf(c, dirty);
      check(got.result == want.result, "%s, rounding %s, %s: cargf gave 0x%08x, atan2f 0x%08x",
            c->name, m->name, from, got.result, want.result);
      check(got.flags == want.flags, "%s, rounding %s, %s: cargf left flags 0x%x, atan2f 0x%x",
            c->name, m->name, from, got.flags, want.flags);
      check(got.error == want.error, "%s, rounding %s, %s: cargf left errno %d, atan2f %d", c->name,
            m->name, from, got.error, want.error);
      // Each row proves something only if atan2f really does what the row says it does.
      if (dirty || m->mode != FE_TONEAREST) continue;
      check(want.error == c->atan2f_errno, "%s: atan2f left errno %d, expected %d", c->name,
            want.error, c->atan2f_errno);
      if (flags_kept)
        check((want.flags & c->atan2f_raises) == c->atan2f_raises,
              "%s: atan2f raised 0x%x, expected at least 0x%x", c->name, want.flags,
              c->atan2f_raises);
    }
  }
}

int main(void) {
  require_own_cargf((void *)&cargf);
  int flags_kept = arithmetic_raises_flags();
  if (!flags_kept)
    printf(
        "note: arithmetic raises no floating-point status flags here (soft-float): flags are "
        "compared, but no row can show one raised\n");
  for (size_t i = 0; i < sizeof rounding_modes / sizeof rounding_modes[0]; i++) {
    const struct rounding_mode *m = &rounding_modes[i];
    if (!honoured(m)) {
      check(m->mode != FE_TONEAREST, "rounding to nearest is not honoured");
      printf("note: rounding %s is not honoured here: skipped\n", m->name);
      continue;
    }
    check_parity(m, flags_kept);
  }
  fesetround(FE_TONEAREST);
  return check_summary();
}
