// SPDX-License-Identifier: MIT
// The stand-ins' clock and the stand-in profiler hook's counters, apart from the stand-in
// atan2f: a program that takes only the hook (where no C library gives one) keeps the C
// library's atan2f.
#include <cstdint>

#include "stand_ins.hpp"

extern "C" {
std::uint32_t stand_in_clock;
std::uint32_t stand_in_hook_calls;
std::uint32_t stand_in_hook_tick;
}
