// SPDX-License-Identifier: MIT
// Stand-in profiler hook, under the name the architecture's instrumentation calls
// (CARGF_TEST_HOOK_NAME): counts its calls and notes the seam clock. The compiler calls
// it there as an ordinary function and keeps the arguments safe across the call itself.
#include "seams.h"

void CARGF_TEST_HOOK_NAME(void);

void CARGF_TEST_HOOK_NAME(void) {
  fake_hook_calls++;
  fake_hook_tick = ++seam_clock;
}
