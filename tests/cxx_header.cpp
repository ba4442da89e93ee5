// SPDX-License-Identifier: MIT
// cargf called from C++ through include/cargf.h, both as the C function on the C ABI's
// complex type and through the std::complex<float> overload, each bit for bit against the
// platform's atan2f on a grid of signed zeros, infinities and NaN payloads, with proof that
// every call reached this library's cargf.
#include <cargf.h>

#include <complex>
#include <cstdint>
#include <cstring>

#include "bit_calls.h"
#include "bits.hpp"
#include "check.hpp"
#include "own_cargf.hpp"
#include "wrapped_cargf.h"

__extension__ typedef _Complex float c_complex;

// Pairs of a value and its negation, or of its kin, a line each. Quiet NaNs only: on i386 a
// float crosses the x87 stack, which quiets a signalling NaN; the C tests pass those as words.
// clang-format off
constexpr std::uint32_t values[] = {
    0x00000000, 0x80000000,  // +0, -0
    0x3f800000, 0xbf800000,  // 1, -1
    0x00000001, 0xff7fffff,  // smallest subnormal, most negative finite
    0x7f800000, 0xff800000,  // infinities
    quiet_nan(0x012345), sign_bit | quiet_nan(0x154321),  // NaNs with payloads and signs
};
// clang-format on

static unsigned long calls_made;

// The parts copied in as bits: real part first, then imaginary, as in float[2].
template <typename Complex>
static Complex complex_of_bits(std::uint32_t re, std::uint32_t im) {
  static_assert(sizeof(Complex) == 2 * sizeof(std::uint32_t), "two binary32 parts");
  const std::uint32_t parts[2] = {re, im};
  Complex z;
  std::memcpy(static_cast<void *>(&z), parts, sizeof z);
  return z;
}

static std::uint32_t through_c_type(std::uint32_t re, std::uint32_t im) {
  calls_made++;
  return bits_of_float(cargf(complex_of_bits<c_complex>(re, im)));
}

static std::uint32_t through_std_complex(std::uint32_t re, std::uint32_t im) {
  calls_made++;
  return bits_of_float(cargf(complex_of_bits<std::complex<float>>(re, im)));
}

static const struct route {
  const char *name;
  std::uint32_t (*call)(std::uint32_t re, std::uint32_t im);
} routes[] = {
    {"cargf(_Complex float)", through_c_type},
    {"cargf(std::complex<float>)", through_std_complex},
};

int main() {
  require_own_cargf(linked_cargf_address());
  for (const route &r : routes)
    for (std::uint32_t re : values)
      for (std::uint32_t im : values) {
        std::uint32_t got = r.call(re, im);
        std::uint32_t want = atan2f_of_bits(im, re);
        check(got == want, "%s on 0x%08x + 0x%08x i gave 0x%08x, atan2f 0x%08x", r.name,
              static_cast<unsigned>(re), static_cast<unsigned>(im), static_cast<unsigned>(got),
              static_cast<unsigned>(want));
      }
  // Through the linker's wrapper, so a call the compiler folded into atan2f would be missing.
  check(cargf_calls_linked == calls_made,
        "%lu calls made, %lu reached the linker as calls of cargf", calls_made, cargf_calls_linked);
  return check_summary();
}
