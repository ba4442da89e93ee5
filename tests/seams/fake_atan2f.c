// SPDX-License-Identifier: MIT
// Stand-in atan2f: records the bits of both arguments and the seam clock, answers preset
// bits. It also holds the stand-in profiler hook's counters.
#include "bits.h"
#include "seams.h"
#include "x87_words.h"

uint64_t seam_clock;
uint64_t fake_atan2f_calls;
uint64_t fake_atan2f_tick;
uint32_t fake_atan2f_y_bits;
uint32_t fake_atan2f_x_bits;
uint32_t fake_atan2f_answer_bits;
uint64_t fake_hook_calls;
uint64_t fake_hook_tick;

static float record(uint32_t y_bits, uint32_t x_bits) {
  fake_atan2f_calls++;
  fake_atan2f_tick = ++seam_clock;
  fake_atan2f_y_bits = y_bits;
  fake_atan2f_x_bits = x_bits;
  return float_of_bits(fake_atan2f_answer_bits);
}

#if CARGF_TESTS_WORDS
float atan2f_of_words(uint32_t y, uint32_t x) { return record(y, x); }
#else
float atan2f(float y, float x) { return record(bits_of_float(y), bits_of_float(x)); }
#endif

void seams_reset(void) {
  seam_clock = 0;
  fake_atan2f_calls = fake_atan2f_tick = 0;
  fake_atan2f_y_bits = fake_atan2f_x_bits = fake_atan2f_answer_bits = 0;
  fake_hook_calls = fake_hook_tick = 0;
}
