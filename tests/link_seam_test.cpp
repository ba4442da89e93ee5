// SPDX-License-Identifier: MIT
// cargf against a stand-in atan2f and a stand-in profiler hook: which bits reach atan2f and
// in which order, that its answer comes back untouched, and how often each is called.
#include <gtest/gtest.h>

#include <cstdint>

#include "bit_calls.h"
#include "seams.h"

namespace {

// Calls of the profiler hook per call of cargf: one in the profiling archive, none elsewhere.
constexpr uint64_t kHookCallsPerCall = CARGF_TEST_HOOK_CALLS_PER_CALL;

struct Parts {
  const char *name;
  uint32_t re, im;
};

// The names become part of the test names, so they must be unique and keep to letters, digits and
// underscores, as GoogleTest requires.
const Parts kParts[] = {
    {"distinct_normals", 0x3f800000, 0x40000000},  // 1 + 2i: swapped parts show
    {"signed_zeros", 0x00000000, 0x80000000},
    {"negative_zero_real_part", 0x80000000, 0x00000000},
    {"infinities", 0x7f800000, 0xff800000},
    {"subnormals", 0x00000001, 0x807fffff},
    {"quiet_nans_with_payloads", 0x7fc12345, 0xffd54321},
    {"signalling_nans_with_payloads", 0x7f800001, 0xffa5a5a5},
    {"signalling_nan_beside_a_normal", 0x3f800000, 0x7fa00000},
};

// Empty because the fixture only carries the row; the state under test lives in the fake_*
// globals, which each test resets itself.
class PartsReachAtan2f : public testing::TestWithParam<Parts> {};

TEST_P(PartsReachAtan2f, ImaginaryFirstRealSecondBitForBit) {
  const Parts &p = GetParam();
  seams_reset();
  cargf_of_bits(p.re, p.im);
  // Fatal, unlike the two checks below: with any other count, the recorded arguments would not
  // belong to exactly one call.
  ASSERT_EQ(fake_atan2f_calls, 1u);
  EXPECT_EQ(fake_atan2f_y_bits, p.im) << std::hex << "first argument 0x" << fake_atan2f_y_bits;
  EXPECT_EQ(fake_atan2f_x_bits, p.re) << std::hex << "second argument 0x" << fake_atan2f_x_bits;
}

// Makes one test per row, named by the lambda, such as
// LinkSeam/PartsReachAtan2f.ImaginaryFirstRealSecondBitForBit/infinities.
INSTANTIATE_TEST_SUITE_P(LinkSeam, PartsReachAtan2f, testing::ValuesIn(kParts),
                         [](const auto &info) { return std::string(info.param.name); });

struct Answer {
  const char *name;
  uint32_t bits;
};

const Answer kAnswers[] = {
    {"pi", 0x40490fdb},
    {"negative_zero", 0x80000000},
    {"smallest_subnormal", 0x00000001},
    {"negative_infinity", 0xff800000},
    {"quiet_nan_with_payload", 0xffc0beef},
    {"signalling_nan", 0x7fa00001},
};

class Atan2fAnswer : public testing::TestWithParam<Answer> {};

TEST_P(Atan2fAnswer, ComesBackUntouched) {
  const Answer &a = GetParam();
  seams_reset();
  fake_atan2f_answer_bits = a.bits;
  // Compared as integers, so NaN payloads and the sign of zero count. The real argument of 1+1i,
  // pi/4, is not in the table and cannot pass by accident.
  EXPECT_EQ(cargf_of_bits(0x3f800000, 0x3f800000), a.bits);
}

INSTANTIATE_TEST_SUITE_P(LinkSeam, Atan2fAnswer, testing::ValuesIn(kAnswers),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LinkSeam, OneCallOfAtan2fPerCall) {
  seams_reset();
  for (uint32_t i = 0; i < 1000; i++) cargf_of_bits(i, ~i);
  EXPECT_EQ(fake_atan2f_calls, 1000u);
}

// Expects 1000 hook calls where the constant is 1 and exactly 0 where it is 0, so a stray hook
// fails as well as a missing one.
TEST(ProfilerHook, CalledAsOftenAsTheFlavourPromises) {
  seams_reset();
  for (uint32_t i = 0; i < 1000; i++) cargf_of_bits(i, ~i);
  EXPECT_EQ(fake_mcount_calls, 1000 * kHookCallsPerCall);
}

TEST(ProfilerHook, CalledBeforeAtan2fWithThePartsUndisturbed) {
  // GTEST_SKIP returns from the test, so the tick checks below run only where a hook exists.
  if (kHookCallsPerCall == 0) GTEST_SKIP() << "this flavour has no profiler hook";
  seams_reset();
  cargf_of_bits(0x3f800000, 0x40000000);
  // Ticks give the order of the calls after the reset: the hook must take 1 and atan2f 2.
  EXPECT_EQ(fake_mcount_tick, 1u);
  EXPECT_EQ(fake_atan2f_tick, 2u);
  EXPECT_EQ(fake_atan2f_y_bits, 0x40000000u);
  EXPECT_EQ(fake_atan2f_x_bits, 0x3f800000u);
}

}  // namespace
