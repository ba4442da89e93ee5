// SPDX-License-Identifier: MIT
// cargf against a stand-in atan2f (and, on x86-64, a stand-in profiler hook): which bits
// reach atan2f and in which order, that its answer comes back untouched, and how often
// each is called.
#include <complex.h>
#include <stdint.h>

#include "bits.h"
#include "check.h"
#include "seams.h"

// Drives cargf through a link where the test supplies atan2f, using two tables: one of inputs
// whose bits must arrive, one of answers whose bits must return. Each check resets the shared
// fake_* records, calls cargf through cargf_bits, then reads the records back, so the reset must
// come first or counts and ticks carry over from earlier calls. Failures go through check, and
// main turns check_summary's result into the exit status.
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
    {"quiet NaNs with payloads", 0x7fc12345, 0xffd54321},
    {"signalling NaNs with payloads", 0x7f800001, 0xffa5a5a5},
    {"signalling NaN beside a normal", 0x3f800000, 0x7fa00000},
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
    {"quiet NaN with payload", 0xffc0beef},
    {"signalling NaN", 0x7fa00001},
};

// Works in bit patterns at both ends because a float comparison would treat -0 as equal to +0 and
// a NaN as unequal to itself.
static uint32_t cargf_bits(uint32_t re, uint32_t im) {
  return bits_of_float(cargf(complex_of_bits(re, im)));
}

static void check_parts_reach_atan2f(void) {
  for (size_t i = 0; i < sizeof parts_cases / sizeof parts_cases[0]; i++) {
    const struct parts *c = &parts_cases[i];
    seams_reset();
    cargf_bits(c->re, c->im);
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
    seams_reset();
    fake_atan2f_answer_bits = c->bits;
    uint32_t got = cargf_bits(0x3f800000, 0x3f800000);
    check(got == c->bits, "answer %s: cargf returned 0x%08x, atan2f 0x%08x", c->name, got, c->bits);
  }
}

static void check_call_counts(void) {
  seams_reset();
  // Real parts run from zero through tiny subnormals while ~i gives NaNs, 0xffffffff down to
  // 0xfffffc18, so the count must hold for special inputs too.
  for (uint32_t i = 0; i < 1000; i++) cargf_bits(i, ~i);
  check(fake_atan2f_calls == 1000, "1000 calls of cargf made %llu of atan2f",
        (unsigned long long)fake_atan2f_calls);
#ifdef __x86_64__
  // One call of the profiler hook per call in the profiling archive, none in the others.
  const uint64_t hook_calls = 1000 * CARGF_TEST_HOOK_CALLS_PER_CALL;
  check(fake_mcount_calls == hook_calls, "1000 calls of cargf made %llu of the hook, want %llu",
        (unsigned long long)fake_mcount_calls, (unsigned long long)hook_calls);
#endif
}

#ifdef __x86_64__
static void check_hook_runs_first(void) {
  // Without a hook there is no hook tick to compare, and the order check below would fail.
  if (!CARGF_TEST_HOOK_CALLS_PER_CALL) return;
  seams_reset();
  cargf_bits(0x3f800000, 0x40000000);
  check(fake_mcount_tick == 1 && fake_atan2f_tick == 2,
        "the hook ran at tick %llu and atan2f at tick %llu; want the hook first",
        (unsigned long long)fake_mcount_tick, (unsigned long long)fake_atan2f_tick);
  // For 1+2i, y must be 2 and x must be 1: parts lost or swapped across the hook show here.
  check(fake_atan2f_y_bits == 0x40000000 && fake_atan2f_x_bits == 0x3f800000,
        "after the hook atan2f got (0x%08x, 0x%08x), want (0x40000000, 0x3f800000)",
        fake_atan2f_y_bits, fake_atan2f_x_bits);
}
#endif

int main(void) {
  check_parts_reach_atan2f();
  check_answers_come_back_untouched();
  check_call_counts();
#ifdef __x86_64__
  check_hook_runs_first();
#endif
  return check_summary();
}
