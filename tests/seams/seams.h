// SPDX-License-Identifier: MIT
// What the stand-in atan2f and the stand-in profiler hook record. Both tick one clock,
// so the order of their calls shows.
#ifndef CARGF_TESTS_SEAMS_H
#define CARGF_TESTS_SEAMS_H

#include <stdint.h>

extern uint64_t seam_clock;  // ticks once at each call of either stand-in

extern uint64_t fake_atan2f_calls;
extern uint64_t fake_atan2f_tick;         // seam_clock at its last call
extern uint32_t fake_atan2f_y_bits;       // first argument of the last call
extern uint32_t fake_atan2f_x_bits;       // second argument of the last call
extern uint32_t fake_atan2f_answer_bits;  // what every call returns

extern uint64_t fake_hook_calls;
extern uint64_t fake_hook_tick;  // seam_clock at its last call

void seams_reset(void);

#endif
