// SPDX-License-Identifier: MIT
// cargf called from C as <complex.h> declares it (support/bit_calls.c): the special cases
// of the complex argument and a grid of special and boundary values, each bit for bit
// against the platform's atan2f, and proof that every call reached this library's cargf.
#include <cinttypes>  // PRIx32: uint32_t is unsigned long on some targets (arm-none-eabi)
#include <cstdint>
#include <cstdio>
#include <optional>

#include "bit_calls.h"
#include "bits.hpp"
#include "check.hpp"
#include "own_cargf.hpp"
#include "special_value_grid.hpp"
#include "wrapped_cargf.h"

namespace {

constexpr std::uint32_t plus_pi = 0x40490fdb, plus_3pi_4 = 0x4016cbe4, plus_pi_2 = 0x3fc90fdb,
                        plus_pi_4 = 0x3f490fdb;

// musl's atan2f answers (+inf, 1) one ulp below the float nearest pi/2 (and (-inf, -1) at
// it): the row holds cargf to what the platform's atan2f gives there, and says so.
#if CARGF_TEST_MUSL
constexpr std::uint32_t plus_pi_2_of_1_inf = 0x3fc90fda;
#else
constexpr std::uint32_t plus_pi_2_of_1_inf = plus_pi_2;
#endif

struct edge_case {
  const char *name;
  std::uint32_t re, im;
  std::optional<std::uint32_t> want;  // the result's bits; none where any NaN will do
};

constexpr edge_case edge_cases[] = {
    {"1+0i gives +0 (real part second)", 0x3f800000, 0x00000000, 0x00000000},
    {"0+1i gives pi/2 (imaginary part first)", 0x00000000, 0x3f800000, plus_pi_2},
    {"1+1i gives pi/4", 0x3f800000, 0x3f800000, plus_pi_4},
    {"0-1i gives -pi/2", 0x00000000, 0xbf800000, sign_bit | plus_pi_2},
    {"-1+0i gives +pi (cut from above)", 0xbf800000, 0x00000000, plus_pi},
    {"-1-0i gives -pi (cut from below)", 0xbf800000, 0x80000000, sign_bit | plus_pi},
    {"+0+0i gives +0", 0x00000000, 0x00000000, 0x00000000},
    {"+0-0i gives -0", 0x00000000, 0x80000000, sign_bit},
    {"-0+0i gives +pi", 0x80000000, 0x00000000, plus_pi},
    {"-0-0i gives -pi", 0x80000000, 0x80000000, sign_bit | plus_pi},
    {"+inf+1i gives +0", 0x7f800000, 0x3f800000, 0x00000000},
    {"+inf-1i gives -0", 0x7f800000, 0xbf800000, sign_bit},
    {"+inf-0i gives -0", 0x7f800000, 0x80000000, sign_bit},
    {"-inf+1i gives +pi", 0xff800000, 0x3f800000, plus_pi},
    {"-inf-0i gives -pi", 0xff800000, 0x80000000, sign_bit | plus_pi},
    {"1+inf i gives pi/2", 0x3f800000, 0x7f800000, plus_pi_2_of_1_inf},
    {"-1-inf i gives -pi/2", 0xbf800000, 0xff800000, sign_bit | plus_pi_2},
    {"+inf+inf i gives pi/4", 0x7f800000, 0x7f800000, plus_pi_4},
    {"+inf-inf i gives -pi/4", 0x7f800000, 0xff800000, sign_bit | plus_pi_4},
    {"-inf+inf i gives 3pi/4", 0xff800000, 0x7f800000, plus_3pi_4},
    {"-inf-inf i gives -3pi/4", 0xff800000, 0xff800000, sign_bit | plus_3pi_4},
    {"NaN real part gives NaN", default_quiet_nan, 0x3f800000, std::nullopt},
    {"NaN imaginary part gives NaN", 0x3f800000, default_quiet_nan, std::nullopt},
    {"NaN beside an infinity gives NaN", default_quiet_nan, 0x7f800000, std::nullopt},
    {"signalling NaN real part gives NaN", signalling_nan(0x000001), 0x3f800000, std::nullopt},
    {"signalling NaN imaginary part gives NaN", 0x3f800000, sign_bit | signalling_nan(0x200000),
     std::nullopt},
};

unsigned long calls_made = 0;

std::uint32_t cargf_counted(std::uint32_t re, std::uint32_t im) {
  calls_made++;
  return cargf_of_bits(re, im);
}

void check_edge_cases() {
  for (const edge_case &c : edge_cases) {
    const std::uint32_t got = cargf_counted(c.re, c.im);
    const std::uint32_t reference = atan2f_of_bits(c.im, c.re);
    check(got == reference, "%s: cargf gave 0x%08" PRIx32 ", atan2f 0x%08" PRIx32, c.name, got,
          reference);
    if (c.want)
      check(got == *c.want, "%s: cargf gave 0x%08" PRIx32 ", want 0x%08" PRIx32, c.name, got,
            *c.want);
    else
      check(is_nan_bits(got), "%s: cargf gave 0x%08" PRIx32 ", not a NaN", c.name, got);
  }
}

void check_grid() {
  for (std::uint32_t re : special_value_grid)
    for (std::uint32_t im : special_value_grid) {
      const std::uint32_t got = cargf_counted(re, im);
      const std::uint32_t reference = atan2f_of_bits(im, re);
      check(got == reference,
            "z = 0x%08" PRIx32 " + 0x%08" PRIx32 " i: cargf gave 0x%08" PRIx32
            ", atan2f 0x%08" PRIx32,
            re, im, got, reference);
    }
}

// Every call went to the linker as a call of cargf: none was folded into atan2f.
void check_calls_reached_the_linker() {
  check(cargf_calls_linked == calls_made,
        "%lu calls made, %lu reached the linker as calls of cargf", calls_made, cargf_calls_linked);
}

}  // namespace

int main() {
  require_own_cargf(linked_cargf_address());
  if (plus_pi_2_of_1_inf != plus_pi_2)
    std::printf("note: 1+inf i: expecting 0x%08" PRIx32 ", as musl's atan2f gives, not 0x%08" PRIx32
                "\n",
                plus_pi_2_of_1_inf, plus_pi_2);
  check_edge_cases();
  check_grid();
  check_calls_reached_the_linker();
  return check_summary();
}
