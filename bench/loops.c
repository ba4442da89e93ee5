// SPDX-License-Identifier: MIT
// In C, so that cargf is called exactly as a C program calls it.
#include "loops.h"

#include <complex.h>
#include <math.h>
#include <string.h>

// The next input of a latency chain: one on, unless the answer's bits say otherwise.
static size_t next_input(size_t i, float answer, uint32_t zero) {
  uint32_t bits;
  memcpy(&bits, &answer, sizeof bits);
  return (i + 1 + (bits & zero)) % BENCH_INPUTS;
}

void cargf_throughput(const struct input_set *in, struct answer_set *out) {
  for (size_t i = 0; i < BENCH_INPUTS; i++) out->angle[i] = cargf(in->z[i].whole);
}

void atan2f_throughput(const struct input_set *in, struct answer_set *out) {
  for (size_t i = 0; i < BENCH_INPUTS; i++)
    out->angle[i] = atan2f(in->z[i].part[1], in->z[i].part[0]);
}

float cargf_latency(const struct input_set *in, size_t steps, uint32_t zero) {
  float answer = 0.0f;
  for (size_t i = 0, step = 0; step < steps; step++) {
    answer = cargf(in->z[i].whole);
    i = next_input(i, answer, zero);
  }
  return answer;
}

float atan2f_latency(const struct input_set *in, size_t steps, uint32_t zero) {
  float answer = 0.0f;
  for (size_t i = 0, step = 0; step < steps; step++) {
    answer = atan2f(in->z[i].part[1], in->z[i].part[0]);
    i = next_input(i, answer, zero);
  }
  return answer;
}

const void *loops_cargf_address(void) { return (const void *)&cargf; }
