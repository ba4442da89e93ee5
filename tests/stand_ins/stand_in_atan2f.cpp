// SPDX-License-Identifier: MIT
// Stand-in atan2f: records the bits of both arguments and the clock, answers preset bits.
#include <cstdint>

#include "bits.hpp"
#include "stand_ins.hpp"
#include "x87_words.h"

extern "C" {
std::uint32_t stand_in_atan2f_calls;
std::uint32_t stand_in_atan2f_tick;
std::uint32_t stand_in_atan2f_y_bits;
std::uint32_t stand_in_atan2f_x_bits;
std::uint32_t stand_in_atan2f_answer_bits;
}

namespace {
float record(std::uint32_t y_bits, std::uint32_t x_bits) {
  stand_in_atan2f_calls++;
  // The clock advances before it is read, so 0 means no call since the reset; when the hook runs
  // first, it gets tick 1 and this call 2.
  stand_in_atan2f_tick = ++stand_in_clock;
  stand_in_atan2f_y_bits = y_bits;
  stand_in_atan2f_x_bits = x_bits;
  return float_of_bits(stand_in_atan2f_answer_bits);
}
}  // namespace

#if CARGF_TESTS_WORDS
// Both arguments arrive as integers, so no float conversion here can change a NaN's bits.
float atan2f_of_words(std::uint32_t y, std::uint32_t x) { return record(y, x); }
#else
extern "C" float atan2f(float y, float x) noexcept {
  return record(bits_of_float(y), bits_of_float(x));
}
#endif

void stand_ins_reset() {
  stand_in_clock = 0;
  stand_in_atan2f_calls = stand_in_atan2f_tick = 0;
  // This clears the preset answer too, so a test must set its answer after the reset.
  stand_in_atan2f_y_bits = stand_in_atan2f_x_bits = stand_in_atan2f_answer_bits = 0;
  stand_in_hook_calls = stand_in_hook_tick = 0;
}
