// SPDX-License-Identifier: MIT
// What the stand-in atan2f and the stand-in profiler hook record. Both tick one clock,
// so the order of their calls shows. C names: the hooks written in assembly use them. 32 bits,
// which the tests' few thousand calls never fill, so that every hook adds with one word's
// instructions, on 32-bit targets too.
#ifndef CARGF_TESTS_STAND_INS_HPP
#define CARGF_TESTS_STAND_INS_HPP

#include <cstdint>

extern "C" {
extern std::uint32_t stand_in_clock;  // ticks once at each call of either stand-in

extern std::uint32_t stand_in_atan2f_calls;
extern std::uint32_t stand_in_atan2f_tick;         // stand_in_clock at its last call
extern std::uint32_t stand_in_atan2f_y_bits;       // first argument of the last call
extern std::uint32_t stand_in_atan2f_x_bits;       // second argument of the last call
extern std::uint32_t stand_in_atan2f_answer_bits;  // what every call returns

extern std::uint32_t stand_in_hook_calls;
extern std::uint32_t stand_in_hook_tick;  // stand_in_clock at its last call
}

void stand_ins_reset();

#endif
