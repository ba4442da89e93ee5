// SPDX-License-Identifier: MIT
// cargf called from C as <complex.h> declares it: the special cases of the complex
// argument and a grid of special and boundary values, each bit for bit against the
// platform's atan2f, and proof that every call reached this library's cargf.
#define _GNU_SOURCE
#include <complex.h>
#include <dlfcn.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#include "bits.h"
#include "check.h"
#include "count_cargf_calls.h"
#include "special_values.h"

// Feeds bit patterns to cargf and to the platform's atan2f and compares the returned bits, first
// for a table of cases with known answers, then for each ordered pair of special values.
// cargf_bits counts the calls as it makes them. Once both passes are done, that count is held
// against the linker's, and dladdr tells which loaded object cargf's address lies in, by file name
// for a shared build and by load address otherwise.
#define PLUS_PI 0x40490fdbu
#define PLUS_3PI_4 0x4016cbe4u
#define PLUS_PI_2 0x3fc90fdbu
#define PLUS_PI_4 0x3f490fdbu
// Or-ed into a positive result it gives the negative one: 0x80000000 with 0x40490fdb is
// 0xc0490fdb, -pi. Alone it is -0.
#define SIGN 0x80000000u
#define ANY_NAN 0x7fc00000u  // with want_nan set: any NaN will do

// Parts and result are kept as integers because a float comparison would take +0 and -0 as equal
// and a NaN as unequal to itself.
struct edge_case {
  const char *name;
  uint32_t re, im;
  uint32_t want;
  int want_nan;
};

static const struct edge_case edge_cases[] = {
    {"1+0i gives +0 (real part second)", 0x3f800000, 0x00000000, 0x00000000, 0},
    {"0+1i gives pi/2 (imaginary part first)", 0x00000000, 0x3f800000, PLUS_PI_2, 0},
    {"1+1i gives pi/4", 0x3f800000, 0x3f800000, PLUS_PI_4, 0},
    {"0-1i gives -pi/2", 0x00000000, 0xbf800000, SIGN | PLUS_PI_2, 0},
    {"-1+0i gives +pi (cut from above)", 0xbf800000, 0x00000000, PLUS_PI, 0},
    {"-1-0i gives -pi (cut from below)", 0xbf800000, 0x80000000, SIGN | PLUS_PI, 0},
    {"+0+0i gives +0", 0x00000000, 0x00000000, 0x00000000, 0},
    {"+0-0i gives -0", 0x00000000, 0x80000000, SIGN, 0},
    {"-0+0i gives +pi", 0x80000000, 0x00000000, PLUS_PI, 0},
    {"-0-0i gives -pi", 0x80000000, 0x80000000, SIGN | PLUS_PI, 0},
    {"+inf+1i gives +0", 0x7f800000, 0x3f800000, 0x00000000, 0},
    {"+inf-1i gives -0", 0x7f800000, 0xbf800000, SIGN, 0},
    {"+inf-0i gives -0", 0x7f800000, 0x80000000, SIGN, 0},
    {"-inf+1i gives +pi", 0xff800000, 0x3f800000, PLUS_PI, 0},
    {"-inf-0i gives -pi", 0xff800000, 0x80000000, SIGN | PLUS_PI, 0},
    {"1+inf i gives pi/2", 0x3f800000, 0x7f800000, PLUS_PI_2, 0},
    {"-1-inf i gives -pi/2", 0xbf800000, 0xff800000, SIGN | PLUS_PI_2, 0},
    {"+inf+inf i gives pi/4", 0x7f800000, 0x7f800000, PLUS_PI_4, 0},
    {"+inf-inf i gives -pi/4", 0x7f800000, 0xff800000, SIGN | PLUS_PI_4, 0},
    {"-inf+inf i gives 3pi/4", 0xff800000, 0x7f800000, PLUS_3PI_4, 0},
    {"-inf-inf i gives -3pi/4", 0xff800000, 0xff800000, SIGN | PLUS_3PI_4, 0},
    {"NaN real part gives NaN", 0x7fc00000, 0x3f800000, ANY_NAN, 1},
    {"NaN imaginary part gives NaN", 0x3f800000, 0x7fc00000, ANY_NAN, 1},
    {"NaN beside an infinity gives NaN", 0x7fc00000, 0x7f800000, ANY_NAN, 1},
    {"signalling NaN real part gives NaN", 0x7f800001, 0x3f800000, ANY_NAN, 1},
    {"signalling NaN imaginary part gives NaN", 0x3f800000, 0xffa00000, ANY_NAN, 1},
};

static unsigned long calls_made;

// The count goes up once for each call written here, so it stays true only while this is the one
// place in the file that calls cargf.
static uint32_t cargf_bits(uint32_t re, uint32_t im) {
  calls_made++;
  return bits_of_float(cargf(complex_of_bits(re, im)));
}

static uint32_t atan2f_bits(uint32_t y, uint32_t x) {
  return bits_of_float(platform_atan2f(float_of_bits(y), float_of_bits(x)));
}

static void check_edge_cases(void) {
  for (size_t i = 0; i < sizeof edge_cases / sizeof edge_cases[0]; i++) {
    const struct edge_case *c = &edge_cases[i];
    uint32_t got = cargf_bits(c->re, c->im);
    uint32_t reference = atan2f_bits(c->im, c->re);
    check(got == reference, "%s: cargf gave 0x%08x, atan2f 0x%08x", c->name, got, reference);
    // atan2f may pick the NaN's sign and payload, so the table asks only for some NaN, while the
    // comparison above still holds cargf to atan2f's choice.
    if (c->want_nan)
      check(isnan(float_of_bits(got)), "%s: cargf gave 0x%08x, not a NaN", c->name, got);
    else
      check(got == c->want, "%s: cargf gave 0x%08x, want 0x%08x", c->name, got, c->want);
  }
}

// No expected values are listed for these pairs: atan2f's answer is the only reference.
static void check_grid(void) {
  for (size_t i = 0; i < SPECIAL_VALUE_COUNT; i++)
    for (size_t j = 0; j < SPECIAL_VALUE_COUNT; j++) {
      uint32_t re = special_values[i], im = special_values[j];
      uint32_t got = cargf_bits(re, im);
      uint32_t reference = atan2f_bits(im, re);
      check(got == reference, "z = 0x%08x + 0x%08x i: cargf gave 0x%08x, atan2f 0x%08x", re, im,
            got, reference);
    }
}

// Every call went to the linker as a call of cargf, and the linker bound it to this library.
static void check_calls_reached_the_library(void) {
  // The total is the table's 26 cases plus the square of SPECIAL_VALUE_COUNT. A call that the
  // compiler turned into atan2f would raise calls_made alone and leave the two unequal.
  check(cargf_calls_linked == calls_made, "%lu calls made, %lu reached the linker as calls of cargf",
        calls_made, cargf_calls_linked);

  Dl_info bound, program;
  check(dladdr(linked_cargf_address(), &bound) != 0, "dladdr found no object holding cargf");
  // The address of check_grid stands for the test program itself; another function defined in this
  // file would serve as well.
  check(dladdr((void *)&check_grid, &program) != 0, "dladdr found no object holding the test");
#if CARGF_TEST_SHARED
  const char *name = bound.dli_fname ? bound.dli_fname : "";
  // Keeps what follows the last slash, so build/libcargf.so.1 becomes libcargf.so.1; a name
  // without a slash is taken whole.
  const char *base = strrchr(name, '/') ? strrchr(name, '/') + 1 : name;
  // Only the first 11 characters are compared, so a version suffix such as .1 after libcargf.so is
  // accepted.
  check(strncmp(base, "libcargf.so", strlen("libcargf.so")) == 0, "cargf was bound in %s", name);
#else
  // Code linked in from an archive becomes part of the program and shares its load address,
  // whereas a cargf taken from a shared libm would show a different base.
  check(bound.dli_fbase == program.dli_fbase, "cargf was bound in %s, not in the program",
        bound.dli_fname ? bound.dli_fname : "?");
#endif
}

int main(void) {
  check_edge_cases();
  check_grid();
  check_calls_reached_the_library();
  return check_summary();
}
