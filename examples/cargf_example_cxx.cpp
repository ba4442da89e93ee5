// SPDX-License-Identifier: MIT
// The C example from C++: <cargf.h> takes a std::complex<float> and hands its parts to the
// C function bit for bit.
#include <cargf.h>

#include <cmath>
#include <complex>
#include <cstdio>

int main() {
  const std::complex<float> numbers[] = {
      {1.0f, 0.0f},  {0.0f, 1.0f},   {1.0f, 1.0f},  {0.0f, -1.0f},
      {-1.0f, 0.0f}, {-1.0f, -0.0f}, {-0.0f, 0.0f}, {-INFINITY, INFINITY},
  };
  for (const std::complex<float> &z : numbers)
    std::printf("cargf(%g%+gi) = %.9g\n", z.real(), z.imag(), cargf(z));
  return 0;
}
