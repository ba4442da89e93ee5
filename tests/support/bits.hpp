// SPDX-License-Identifier: MIT
// Floats to and from their bit patterns, never by arithmetic, so that a signalling NaN
// stays signalling and every payload and sign survives; and the platform's NaN encoding,
// for tables written in bits.
#ifndef CARGF_TESTS_BITS_HPP
#define CARGF_TESTS_BITS_HPP

#include <bit>
#include <cstdint>

#ifdef __cpp_lib_bit_cast
constexpr float float_of_bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }
constexpr std::uint32_t bits_of_float(float f) { return std::bit_cast<std::uint32_t>(f); }
#else
// Emscripten 3.1.6's libc++ has no std::bit_cast: the compiler's builtin, which it is made of.
constexpr float float_of_bits(std::uint32_t bits) { return __builtin_bit_cast(float, bits); }
constexpr std::uint32_t bits_of_float(float f) { return __builtin_bit_cast(std::uint32_t, f); }
#endif

constexpr std::uint32_t sign_bit = 0x80000000u;
constexpr std::uint32_t top_fraction_bit = 0x00400000u;
constexpr std::uint32_t exponent_bits = 0x7f800000u;

// A NaN's top fraction bit marks it quiet in IEEE 754-2008, and signalling in the legacy
// encoding that MIPS processors without the 2008 mode and PA-RISC use. The compiler's own
// macros say which one it builds for.
#if (defined(__mips__) && !defined(__mips_nan2008)) || defined(__hppa__)
constexpr bool legacy_nan_encoding = true;
#else
constexpr bool legacy_nan_encoding = false;
#endif

// A NaN of either kind with a payload, which is nonzero and below the top fraction bit.
constexpr std::uint32_t quiet_nan(std::uint32_t payload) {
  return exponent_bits | (legacy_nan_encoding ? 0 : top_fraction_bit) | payload;
}
constexpr std::uint32_t signalling_nan(std::uint32_t payload) {
  return exponent_bits | (legacy_nan_encoding ? top_fraction_bit : 0) | payload;
}
// The NaN that arithmetic makes from no NaN.
#if defined(__hppa__)
constexpr std::uint32_t default_quiet_nan = 0x7fa00000u;
#else
constexpr std::uint32_t default_quiet_nan = legacy_nan_encoding ? 0x7fbfffffu : 0x7fc00000u;
#endif

constexpr bool is_nan_bits(std::uint32_t bits) { return (bits & ~sign_bit) > exponent_bits; }

// Where a float result comes back in a floating-point register that cannot hold a
// signalling NaN, so that a caller sees every NaN result quiet: that register; elsewhere none.
#if defined(__i386__)
constexpr const char *result_register_that_quiets = "an x87 register";
#elif defined(__m68k__)
constexpr const char *result_register_that_quiets = "the 68881's fp0";
#else
constexpr const char *result_register_that_quiets = nullptr;
#endif

// The same NaN made quiet, as loading it into such a register makes it.
constexpr std::uint32_t quieted_bits(std::uint32_t bits) { return bits | top_fraction_bit; }

#endif
