// SPDX-License-Identifier: MIT
// Stand-in atan2f: records the bits of both arguments and the seam clock, answers preset bits.
#include "bits.h"
#include "seams.h"

uint64_t seam_clock;
uint64_t fake_atan2f_calls;
uint64_t fake_atan2f_tick;
uint32_t fake_atan2f_y_bits;
uint32_t fake_atan2f_x_bits;
uint32_t fake_atan2f_answer_bits;
// Written by the stand-in profiler hook, on the architectures that have one.
uint64_t fake_mcount_calls;
uint64_t fake_mcount_tick;

float atan2f(float y, float x) {
  fake_atan2f_calls++;
  fake_atan2f_tick = ++seam_clock;
  fake_atan2f_y_bits = bits_of_float(y);
  fake_atan2f_x_bits = bits_of_float(x);
  return float_of_bits(fake_atan2f_answer_bits);
}

void seams_reset(void) {
  seam_clock = 0;
  fake_atan2f_calls = fake_atan2f_tick = 0;
  fake_atan2f_y_bits = fake_atan2f_x_bits = fake_atan2f_answer_bits = 0;
  fake_mcount_calls = fake_mcount_tick = 0;
}
