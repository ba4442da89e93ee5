// SPDX-License-Identifier: MIT
//
// float cargf(float complex z)
//
// The argument of z = x + iy: the angle in radians, within [-pi, +pi], from the
// positive real axis to the point (x, y). The branch cut lies along the negative
// real axis, where the sign of a zero imaginary part picks +pi or -pi.
//
// It is exactly atan2f(y, x). Both parts reach atan2f as they are stored (signed
// zeros, infinities, NaN payloads and signalling bits intact) and its result comes
// back untouched, so every special value, the rounding, the floating-point status
// flags and errno are the platform's atan2f's. No state, no branch, no arithmetic.

#include <math.h>

#if defined(__x86_64__) && (defined(__clang__) || __GNUC__ >= 12)  // with __builtin_shufflevector
// A float complex arrives packed in the low half of xmm0. Taken as a vector and shuffled as
// integer lanes (bits moved, no floating-point operation), the imaginary part reaches
// atan2f's first argument register in one instruction, and nothing goes through memory.
typedef float cargf_parts __attribute__((vector_size(8)));
typedef int cargf_lanes __attribute__((vector_size(8)));

extern "C" float cargf(cargf_parts z) {
  cargf_lanes lanes = (cargf_lanes)z;
  cargf_parts imaginary = (cargf_parts)__builtin_shufflevector(lanes, lanes, 1, 1);
  return atan2f(imaginary[0], z[0]);
}
#else
#include <complex>

extern "C" float cargf(std::complex<float> z) { return atan2f(z.imag(), z.real()); }
#endif
