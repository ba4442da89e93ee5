// SPDX-License-Identifier: MIT
// Prints the argument of a few complex numbers: the axes, the branch cut and its signed zeros.
#include <complex.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

// Builds x + iy with both parts exactly as given: x + y * I would turn an infinite y into a NaN.
static float complex complex_of(float x, float y) {
  const float parts[2] = {x, y};  // a float complex is its real part, then its imaginary part
  float complex z;
  memcpy(&z, parts, sizeof z);
  return z;
}

int main(void) {
  const float parts[][2] = {
      {1.0f, 0.0f},  {0.0f, 1.0f},   {1.0f, 1.0f},  {0.0f, -1.0f},
      {-1.0f, 0.0f}, {-1.0f, -0.0f}, {-0.0f, 0.0f}, {-INFINITY, INFINITY},
  };
  for (size_t i = 0; i < sizeof parts / sizeof parts[0]; i++) {
    float complex z = complex_of(parts[i][0], parts[i][1]);
    printf("cargf(%g%+gi) = %.9g\n", crealf(z), cimagf(z), cargf(z));
  }
  return 0;
}
