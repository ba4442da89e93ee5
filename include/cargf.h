// SPDX-License-Identifier: MIT
// cargf's declaration for C and C++. cargf(z) returns, bit for bit, what the platform's
// atan2f(cimagf(z), crealf(z)) returns, for every input; see cargf(3). Callers are compiled
// with -fno-builtin-cargf (pkg-config and CMake add it), or GCC calls atan2f instead.
#ifndef CARGF_H
#define CARGF_H

// The version of the library that this header declares, for the preprocessor: CARGF_VERSION
// is MAJOR * 10000 + MINOR * 100 + PATCH (configure stops if these are not project()'s).
#define CARGF_VERSION_MAJOR 1
#define CARGF_VERSION_MINOR 2
#define CARGF_VERSION_PATCH 0
#define CARGF_VERSION \
  (CARGF_VERSION_MAJOR * 10000 + CARGF_VERSION_MINOR * 100 + CARGF_VERSION_PATCH)

#ifndef __cplusplus

#include <complex.h>

float cargf(float complex z);

#else

#include <complex>
#include <cstring>

// The C function takes the C ABI's own complex type, which GCC and Clang accept in C++ as an
// extension; a std::complex<float> is a class, which some ABIs (s390x, mips64el n64) pass
// differently from a float complex, so it never crosses the C ABI itself.
extern "C" {
__extension__ float cargf(_Complex float z) noexcept;
}

// The same function for a std::complex<float>, whose layout the standard makes that of
// float[2], as a float complex's is: the bits are copied across, never converted.
inline float cargf(std::complex<float> z) noexcept {
  static_assert(sizeof z == 2 * sizeof(float), "std::complex<float> is two floats");
  __extension__ _Complex float c;
  std::memcpy(&c, &z, sizeof c);
  return cargf(c);
}

#endif

#endif
