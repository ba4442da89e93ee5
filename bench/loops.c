// SPDX-License-Identifier: MIT
// In C, so that cargf is called exactly as a C program calls it.
#include "loops.h"

#include <complex.h>
#include <math.h>
#include <string.h>

static uint32_t bits_of(float f) {
  uint32_t bits;
  memcpy(&bits, &f, sizeof bits);
  return bits;
}

void cargf_throughput(const union complex_parts *in, float *out, size_t n) {
  for (size_t i = 0; i < n; i++) out[i] = cargf(in[i].whole);
}

void atan2f_throughput(const union complex_parts *in, float *out, size_t n) {
  for (size_t i = 0; i < n; i++) out[i] = atan2f(in[i].part[1], in[i].part[0]);
}

float cargf_latency(const union complex_parts *in, size_t mask, size_t steps, uint32_t zero) {
  float answer = 0.0f;
  for (size_t i = 0, step = 0; step < steps; step++) {
    answer = cargf(in[i].whole);
    i = (i + 1 + (bits_of(answer) & zero)) & mask;
  }
  return answer;
}

float atan2f_latency(const union complex_parts *in, size_t mask, size_t steps, uint32_t zero) {
  float answer = 0.0f;
  for (size_t i = 0, step = 0; step < steps; step++) {
    answer = atan2f(in[i].part[1], in[i].part[0]);
    i = (i + 1 + (bits_of(answer) & zero)) & mask;
  }
  return answer;
}
