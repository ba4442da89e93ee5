// SPDX-License-Identifier: MIT
// The floating-point status flags and rounding mode of an Arm processor's own status register
// (FPSCR), read and written directly (vmrs, vmsr), under <fenv.h>'s names: for the status
// test where the processor has the hardware but the C library's <fenv.h> is a placeholder
// that names no flag and no mode (newlib's for Arm). Its cumulative exception flags are bits
// 0-4, as the FE_ names below; its rounding mode, RMode, bits 22-23. Each function is a call
// of its own, as the C library's would be, which the compiler does not move arithmetic across.
#pragma once

#include <cstdint>

#define FE_INVALID 0x01    // IOC
#define FE_DIVBYZERO 0x02  // DZC
#define FE_OVERFLOW 0x04   // OFC
#define FE_UNDERFLOW 0x08  // UFC
#define FE_INEXACT 0x10    // IXC
#undef FE_ALL_EXCEPT
#define FE_ALL_EXCEPT 0x1f
#define FE_TONEAREST 0x000000
#define FE_UPWARD 0x400000
#define FE_DOWNWARD 0x800000
#define FE_TOWARDZERO 0xc00000

namespace fpscr_fenv {

using fenv_t = std::uint32_t;
using fexcept_t = std::uint32_t;
constexpr std::uint32_t rounding_mode_bits = 0xc00000;

[[gnu::noinline]] inline std::uint32_t read_fpscr() {
  std::uint32_t value;
  asm volatile("vmrs %0, fpscr" : "=r"(value)::"memory");
  return value;
}
[[gnu::noinline]] inline void write_fpscr(std::uint32_t value) {
  asm volatile("vmsr fpscr, %0" ::"r"(value) : "memory");
}

inline int feclearexcept(int excepts) {
  write_fpscr(read_fpscr() & ~std::uint32_t(excepts & FE_ALL_EXCEPT));
  return 0;
}
// Raising a flag sets it: no trap is enabled on these processors.
inline int feraiseexcept(int excepts) {
  write_fpscr(read_fpscr() | std::uint32_t(excepts & FE_ALL_EXCEPT));
  return 0;
}
inline int fetestexcept(int excepts) {
  return int(read_fpscr() & std::uint32_t(excepts & FE_ALL_EXCEPT));
}
inline int fegetexceptflag(fexcept_t *flags, int excepts) {
  *flags = read_fpscr() & std::uint32_t(excepts & FE_ALL_EXCEPT);
  return 0;
}
inline int fesetexceptflag(const fexcept_t *flags, int excepts) {
  const std::uint32_t mask = std::uint32_t(excepts & FE_ALL_EXCEPT);
  write_fpscr((read_fpscr() & ~mask) | (*flags & mask));
  return 0;
}
inline int fegetround() { return int(read_fpscr() & rounding_mode_bits); }
inline int fesetround(int mode) {
  if ((std::uint32_t(mode) & ~rounding_mode_bits) != 0) return 1;
  write_fpscr((read_fpscr() & ~rounding_mode_bits) | std::uint32_t(mode));
  return 0;
}
inline int fegetenv(fenv_t *environment) {
  *environment = read_fpscr();
  return 0;
}
inline int fesetenv(const fenv_t *environment) {
  write_fpscr(*environment);
  return 0;
}

}  // namespace fpscr_fenv
