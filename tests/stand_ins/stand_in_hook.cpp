// SPDX-License-Identifier: MIT
// Stand-in profiler hook, under the name the architecture's instrumentation calls
// (CARGF_TEST_HOOK_NAME): counts its calls and notes the clock. The compiler calls it
// there as an ordinary function and keeps the arguments safe across the call itself.
#include "stand_ins.hpp"

extern "C" void CARGF_TEST_HOOK_NAME() {
  stand_in_hook_calls++;
  stand_in_hook_tick = ++stand_in_clock;
}
