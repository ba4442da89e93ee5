// SPDX-License-Identifier: MIT
// cargf against a stand-in atan2f and a stand-in profiler hook: which bits reach atan2f
// and in which order, that its answer comes back untouched, and how often and in which
// order each is called. The calls are made from C (support/bit_calls.c).
#include "stand_ins.hpp"

#include <cinttypes>  // PRIx32: uint32_t is unsigned long on some targets (arm-none-eabi)
#include <cstdint>
#include <cstdio>

#include "bit_calls.h"
#include "bits.hpp"
#include "check.hpp"
#include "own_cargf.hpp"

namespace {

struct parts {
  const char *name;
  std::uint32_t re, im;
};

constexpr parts parts_cases[] = {
    {"distinct normals (swapped parts show)", 0x3f800000, 0x40000000},
    {"signed zeros", 0x00000000, 0x80000000},
    {"negative zero real part", 0x80000000, 0x00000000},
    {"infinities", 0x7f800000, 0xff800000},
    {"subnormals", 0x00000001, 0x807fffff},
    {"quiet NaNs with payloads", quiet_nan(0x012345), sign_bit | quiet_nan(0x154321)},
    {"signalling NaNs with payloads", signalling_nan(0x000001),
     sign_bit | signalling_nan(0x25a5a5)},
    {"signalling NaN beside a normal", 0x3f800000, signalling_nan(0x200000)},
};

struct answer {
  const char *name;
  std::uint32_t bits;
};

constexpr answer answer_cases[] = {
    {"pi", 0x40490fdb},
    {"negative zero", 0x80000000},
    {"smallest subnormal", 0x00000001},
    {"negative infinity", 0xff800000},
    {"quiet NaN with payload", sign_bit | quiet_nan(0x00beef)},
    {"signalling NaN", signalling_nan(0x200001)},
};

// The profiler hook's calls per call of cargf: one in the profiling archive, none elsewhere.
constexpr std::uint64_t hook_calls_per_call = CARGF_TEST_HOOK_CALLS_PER_CALL;

// Why no stand-in atan2f can take the place of the one that the shared library calls, where
// none can (the table's NO_SHARED_SEAM; empty elsewhere).
constexpr const char shared_seam[] = CARGF_TEST_NO_SHARED_SEAM;

// There the stand-ins must never be called: the calls reach the library's own atan2f.
void check_stand_ins_unreached() {
  std::printf("note: %s\n", shared_seam);
  stand_ins_reset();
  for (std::uint32_t i = 0; i < 1000; i++) cargf_of_bits(i, ~i);
  check(stand_in_atan2f_calls == 0 && stand_in_hook_calls == 0,
        "1000 calls of cargf made %llu of the stand-in atan2f and %llu of the stand-in hook",
        static_cast<unsigned long long>(stand_in_atan2f_calls),
        static_cast<unsigned long long>(stand_in_hook_calls));
}

void check_parts_reach_atan2f() {
  for (const parts &c : parts_cases) {
    stand_ins_reset();
    cargf_of_bits(c.re, c.im);
    check(stand_in_atan2f_calls == 1, "%s: atan2f called %llu times", c.name,
          static_cast<unsigned long long>(stand_in_atan2f_calls));
    check(stand_in_atan2f_y_bits == c.im,
          "%s: first argument 0x%08" PRIx32 ", want the imaginary part 0x%08" PRIx32, c.name,
          stand_in_atan2f_y_bits, c.im);
    check(stand_in_atan2f_x_bits == c.re,
          "%s: second argument 0x%08" PRIx32 ", want the real part 0x%08" PRIx32, c.name,
          stand_in_atan2f_x_bits, c.re);
  }
}

void check_answers_come_back_untouched() {
  for (const answer &c : answer_cases) {
    std::uint32_t want = c.bits;
    // A float result that travels in a register which quiets a signalling NaN as atan2f
    // returns it: the caller can only ever see it quiet, with its payload.
    if (result_register_that_quiets && is_nan_bits(want) && want != quieted_bits(want)) {
      std::printf("note: %s: %s cannot carry it; expecting it quieted\n", c.name,
                  result_register_that_quiets);
      want = quieted_bits(want);
    }
    stand_ins_reset();
    stand_in_atan2f_answer_bits = c.bits;
    const std::uint32_t got = cargf_of_bits(0x3f800000, 0x3f800000);
    check(got == want, "answer %s: cargf returned 0x%08" PRIx32 ", want 0x%08" PRIx32, c.name, got,
          want);
  }
}

void check_call_counts() {
  stand_ins_reset();
  for (std::uint32_t i = 0; i < 1000; i++) cargf_of_bits(i, ~i);
  check(stand_in_atan2f_calls == 1000, "1000 calls of cargf made %llu of atan2f",
        static_cast<unsigned long long>(stand_in_atan2f_calls));
  const std::uint64_t hook_calls = 1000 * hook_calls_per_call;
  check(stand_in_hook_calls == hook_calls, "1000 calls of cargf made %llu of the hook, want %llu",
        static_cast<unsigned long long>(stand_in_hook_calls),
        static_cast<unsigned long long>(hook_calls));
}

void check_hook_runs_first() {
  if (hook_calls_per_call == 0) return;
  stand_ins_reset();
  cargf_of_bits(0x3f800000, 0x40000000);
  check(stand_in_hook_tick == 1 && stand_in_atan2f_tick == 2,
        "the hook ran at tick %llu and atan2f at tick %llu; want the hook first",
        static_cast<unsigned long long>(stand_in_hook_tick),
        static_cast<unsigned long long>(stand_in_atan2f_tick));
  check(stand_in_atan2f_y_bits == 0x40000000 && stand_in_atan2f_x_bits == 0x3f800000,
        "after the hook atan2f got (0x%08" PRIx32 ", 0x%08" PRIx32
        "), want (0x40000000, 0x3f800000)",
        stand_in_atan2f_y_bits, stand_in_atan2f_x_bits);
}

}  // namespace

int main() {
  require_own_cargf(called_cargf_address());
  if (CARGF_TEST_SHARED && shared_seam[0] != '\0') {
    check_stand_ins_unreached();
    return check_summary();
  }
  check_parts_reach_atan2f();
  check_answers_come_back_untouched();
  check_call_counts();
  check_hook_runs_first();
  return check_summary();
}
