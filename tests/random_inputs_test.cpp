// SPDX-License-Identifier: MIT
// cargf against the platform's atan2f on random bit patterns: ten million in one thread,
// then many threads at once. Every result must carry atan2f's bits exactly.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "bit_calls.h"
#include "special_values.h"

namespace {

// splitmix64: fast, and the same sequence on every machine for a given seed.
struct Random {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }
};

// Compares one input; prints the first few mismatches so a failure says where.
struct Comparison {
  uint64_t mismatches = 0;
  void check(uint32_t re, uint32_t im) {
    uint32_t got = cargf_of_bits(re, im);
    uint32_t want = atan2f_of_bits(im, re);
    if (got != want && ++mismatches <= 10)
      std::printf("z = 0x%08x + 0x%08x i: cargf 0x%08x, atan2f 0x%08x\n", re, im, got, want);
  }
};

TEST(RandomInputs, TenMillionPatternsMatchAtan2f) {
  Random random{0x5eed0001};
  Comparison c;
  for (int i = 0; i < 6'000'000; i++) {  // both halves random
    uint64_t bits = random.next();
    c.check(static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32));
  }
  for (int i = 0; i < 2'000'000; i++) {  // one random half beside a special value, both ways
    uint64_t bits = random.next();
    uint32_t special = special_values[(bits >> 32) % SPECIAL_VALUE_COUNT];
    uint32_t other = static_cast<uint32_t>(bits);
    c.check(special, other);
    c.check(other, special);
  }
  EXPECT_EQ(c.mismatches, 0u);
}

TEST(RandomInputs, ManyThreadsAtOnceMatchAtan2f) {
  constexpr int kThreads = 16;
  constexpr int kPerThread = 200'000;
  std::atomic<uint64_t> mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++)
    threads.emplace_back([t, &mismatches] {
      Random random{0x7ead0000u + static_cast<uint64_t>(t)};
      Comparison c;
      for (int i = 0; i < kPerThread; i++) {
        uint64_t bits = random.next();
        c.check(static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32));
      }
      mismatches += c.mismatches;
    });
  for (auto &thread : threads) thread.join();
  EXPECT_EQ(mismatches.load(), 0u);
}

}  // namespace
