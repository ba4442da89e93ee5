// SPDX-License-Identifier: MIT
// cargf against a stand-in atan2f and a stand-in profiler hook: which bits reach atan2f
// and in which order, that its answer comes back untouched, and how often and in which
// order each is called.
#include <complex.h>
#include <stdint.h>

#include "bit_calls.h"
#include "bits.h"
#include "check.h"
#include "own_cargf.h"
#include "seams.h"
#include "x87_words.h"

struct parts {
  const char *name;
  uint32_t re, im;
};

static const struct parts parts_cases[] = {
    {"distinct normals (swapped parts show)", 0x3f800000, 0x40000000},
    {"signed zeros", 0x00000000, 0x80000000},
    {"negative zero real part", 0x80000000, 0x00000000},
    {"infinities", 0x7f800000, 0xff800000},
    {"subnormals", 0x00000001, 0x807fffff},
    {"quiet NaNs with payloads", QUIET_NAN(0x012345), SIGN_BIT | QUIET_NAN(0x154321)},
    {"signalling NaNs with payloads", SIGNALLING_NAN(0x000001),
     SIGN_BIT | SIGNALLING_NAN(0x25a5a5)},
    {"signalling NaN beside a normal", 0x3f800000, SIGNALLING_NAN(0x200000)},
};

struct answer {
  const char *name;
  uint32_t bits;
};

static const struct answer answer_cases[] = {
    {"pi", 0x40490fdb},
    {"negative zero", 0x80000000},
    {"smallest subnormal", 0x00000001},
    {"negative infinity", 0xff800000},
    {"quiet NaN with payload", SIGN_BIT | QUIET_NAN(0x00beef)},
    {"signalling NaN", SIGNALLING_NAN(0x200001)},
};

static void check_parts_reach_atan2f(void) {
  for (size_t i = 0; i < sizeof parts_cases / sizeof parts_cases[0]; i++) {
    const struct parts *c = &parts_cases[i];
    seams_reset();
    cargf_of_bits(c->re, c->im);
    check(fake_atan2f_calls == 1, "%s: atan2f called %llu times", c->name,
          (unsigned long long)fake_atan2f_calls);
    check(fake_atan2f_y_bits == c->im, "%s: first argument 0x%08x, want the imaginary part 0x%08x",
          c->name, fake_atan2f_y_bits, c->im);
    check(fake_atan2f_x_bits == c->re, "%s: second argument 0x%08x, want the real part 0x%08x",
          c->name, fake_atan2f_x_bits, c->re);
  }
}

static void check_answers_come_back_untouched(void) {
  for (size_t i = 0; i < sizeof answer_cases / sizeof answer_cases[0]; i++) {
    const struct answer *c = &answer_cases[i];
    uint32_t want = c->bits;
#if CARGF_TESTS_WORDS
    // A float result travels in an x87 register, which quiets a signalling NaN as atan2f
    // returns it: the caller can only ever see it quiet, with its payload.
    if (is_nan_bits(want) && want != quieted_bits(want)) {
      printf("note: %s: an x87 register cannot carry it; expecting it quieted\n", c->name);
      want = quieted_bits(want);
    }
#endif
    seams_reset();
    fake_atan2f_answer_bits = c->bits;
    uint32_t got = cargf_of_bits(0x3f800000, 0x3f800000);
    check(got == want, "answer %s: cargf returned 0x%08x, want 0x%08x", c->name, got, want);
  }
}

static void check_call_counts(void) {
  seams_reset();
  for (uint32_t i = 0; i < 1000; i++) cargf_of_bits(i, ~i);
  check(fake_atan2f_calls == 1000, "1000 calls of cargf made %llu of atan2f",
        (unsigned long long)fake_atan2f_calls);
  // One call of the profiler hook per call in the profiling archive, none in the others.
  const uint64_t hook_calls = UINT64_C(1000) * CARGF_TEST_HOOK_CALLS_PER_CALL;
  check(fake_hook_calls == hook_calls, "1000 calls of cargf made %llu of the hook, want %llu",
        (unsigned long long)fake_hook_calls, (unsigned long long)hook_calls);
}

static void check_hook_runs_first(void) {
  if (!CARGF_TEST_HOOK_CALLS_PER_CALL) return;
  seams_reset();
  cargf_of_bits(0x3f800000, 0x40000000);
  check(fake_hook_tick == 1 && fake_atan2f_tick == 2,
        "the hook ran at tick %llu and atan2f at tick %llu; want the hook first",
        (unsigned long long)fake_hook_tick, (unsigned long long)fake_atan2f_tick);
  check(fake_atan2f_y_bits == 0x40000000 && fake_atan2f_x_bits == 0x3f800000,
        "after the hook atan2f got (0x%08x, 0x%08x), want (0x40000000, 0x3f800000)",
        fake_atan2f_y_bits, fake_atan2f_x_bits);
}

int main(void) {
  require_own_cargf((void *)&cargf);
  check_parts_reach_atan2f();
  check_answers_come_back_untouched();
  check_call_counts();
  check_hook_runs_first();
  return check_summary();
}
