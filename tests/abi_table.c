// SPDX-License-Identifier: MIT
// cargf called from C as <complex.h> declares it: the special cases of the complex
// argument and a grid of special and boundary values, each bit for bit against the
// platform's atan2f, and proof that every call reached this library's cargf.
#include <stdint.h>

#include "bit_calls.h"
#include "bits.h"
#include "check.h"
#include "own_cargf.h"
#include "special_values.h"
#include "wrapped_cargf.h"

// Runs cargf and atan2f on the same pairs of 32-bit patterns and compares the results as integers,
// so a zero's sign or a NaN's payload counts as a difference. main first settles which cargf is
// linked, then runs the hand-written cases and the grid. Both go through cargf_counted, whose
// running total the last check compares with cargf_calls_linked, so that check has to follow them
// to cover their calls.
#define PLUS_PI 0x40490fdbu
// Not a power of two times pi, so its fraction bits differ. The other three share theirs: halving
// a float lowers the exponent by one, so 0x40490fdb less 0x00800000 is 0x3fc90fdb, and less that
// again 0x3f490fdb.
#define PLUS_3PI_4 0x4016cbe4u
#define PLUS_PI_2 0x3fc90fdbu
#define PLUS_PI_4 0x3f490fdbu

struct edge_case {
  const char *name;
  uint32_t re, im;
  uint32_t want;  // the result's bits, unless any NaN will do
  int any_nan;
};

// These expected bits are fixed here, so an atan2f that is itself wrong on such a case fails too,
// even where cargf agrees with it.
static const struct edge_case edge_cases[] = {
    {"1+0i gives +0 (real part second)", 0x3f800000, 0x00000000, 0x00000000, 0},
    {"0+1i gives pi/2 (imaginary part first)", 0x00000000, 0x3f800000, PLUS_PI_2, 0},
    {"1+1i gives pi/4", 0x3f800000, 0x3f800000, PLUS_PI_4, 0},
    {"0-1i gives -pi/2", 0x00000000, 0xbf800000, SIGN_BIT | PLUS_PI_2, 0},
    {"-1+0i gives +pi (cut from above)", 0xbf800000, 0x00000000, PLUS_PI, 0},
    {"-1-0i gives -pi (cut from below)", 0xbf800000, 0x80000000, SIGN_BIT | PLUS_PI, 0},
    {"+0+0i gives +0", 0x00000000, 0x00000000, 0x00000000, 0},
    {"+0-0i gives -0", 0x00000000, 0x80000000, SIGN_BIT, 0},
    {"-0+0i gives +pi", 0x80000000, 0x00000000, PLUS_PI, 0},
    {"-0-0i gives -pi", 0x80000000, 0x80000000, SIGN_BIT | PLUS_PI, 0},
    {"+inf+1i gives +0", 0x7f800000, 0x3f800000, 0x00000000, 0},
    {"+inf-1i gives -0", 0x7f800000, 0xbf800000, SIGN_BIT, 0},
    {"+inf-0i gives -0", 0x7f800000, 0x80000000, SIGN_BIT, 0},
    {"-inf+1i gives +pi", 0xff800000, 0x3f800000, PLUS_PI, 0},
    {"-inf-0i gives -pi", 0xff800000, 0x80000000, SIGN_BIT | PLUS_PI, 0},
    {"1+inf i gives pi/2", 0x3f800000, 0x7f800000, PLUS_PI_2, 0},
    {"-1-inf i gives -pi/2", 0xbf800000, 0xff800000, SIGN_BIT | PLUS_PI_2, 0},
    {"+inf+inf i gives pi/4", 0x7f800000, 0x7f800000, PLUS_PI_4, 0},
    {"+inf-inf i gives -pi/4", 0x7f800000, 0xff800000, SIGN_BIT | PLUS_PI_4, 0},
    {"-inf+inf i gives 3pi/4", 0xff800000, 0x7f800000, PLUS_3PI_4, 0},
    {"-inf-inf i gives -3pi/4", 0xff800000, 0xff800000, SIGN_BIT | PLUS_3PI_4, 0},
    {"NaN real part gives NaN", DEFAULT_QUIET_NAN, 0x3f800000, 0, 1},
    {"NaN imaginary part gives NaN", 0x3f800000, DEFAULT_QUIET_NAN, 0, 1},
    {"NaN beside an infinity gives NaN", DEFAULT_QUIET_NAN, 0x7f800000, 0, 1},
    {"signalling NaN real part gives NaN", SIGNALLING_NAN(0x000001), 0x3f800000, 0, 1},
    {"signalling NaN imaginary part gives NaN", 0x3f800000, SIGN_BIT | SIGNALLING_NAN(0x200000), 0,
     1},
};

static unsigned long calls_made;

// The tests call cargf through here: a call made around this function would be missing from
// calls_made and upset the final comparison.
static uint32_t cargf_counted(uint32_t re, uint32_t im) {
  calls_made++;
  return cargf_of_bits(re, im);
}

static void check_edge_cases(void) {
  for (size_t i = 0; i < sizeof edge_cases / sizeof edge_cases[0]; i++) {
    const struct edge_case *c = &edge_cases[i];
    uint32_t got = cargf_counted(c->re, c->im);
    // atan2f takes y first, so the imaginary part leads here, while cargf_counted takes the real
    // part first.
    uint32_t reference = atan2f_of_bits(c->im, c->re);
    check(got == reference, "%s: cargf gave 0x%08x, atan2f 0x%08x", c->name, got, reference);
    // Only the fixed expectation is loosened for a NaN; the check above still wants the very bits
    // that atan2f gave.
    if (c->any_nan)
      check(is_nan_bits(got), "%s: cargf gave 0x%08x, not a NaN", c->name, got);
    else
      check(got == c->want, "%s: cargf gave 0x%08x, want 0x%08x", c->name, got, c->want);
  }
}

static void check_grid(void) {
  // Ordered pairs, the diagonal included: each value serves as real and as imaginary part, which
  // would expose swapped parts.
  for (size_t i = 0; i < SPECIAL_VALUE_COUNT; i++)
    for (size_t j = 0; j < SPECIAL_VALUE_COUNT; j++) {
      uint32_t re = special_values[i], im = special_values[j];
      uint32_t got = cargf_counted(re, im);
      uint32_t reference = atan2f_of_bits(im, re);
      check(got == reference, "z = 0x%08x + 0x%08x i: cargf gave 0x%08x, atan2f 0x%08x", re, im,
            got, reference);
    }
}

// Every call went to the linker as a call of cargf: none was folded into atan2f.
static void check_calls_reached_the_linker(void) {
  check(cargf_calls_linked == calls_made,
        "%lu calls made, %lu reached the linker as calls of cargf", calls_made, cargf_calls_linked);
}

int main(void) {
  // Comes first because equal results alone cannot tell this library's cargf from another that
  // agrees with atan2f.
  require_own_cargf(linked_cargf_address());
  check_edge_cases();
  check_grid();
  check_calls_reached_the_linker();
  return check_summary();
}
