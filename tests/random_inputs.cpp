// SPDX-License-Identifier: MIT
// cargf against the platform's atan2f on random bit patterns: COUNT inputs in one thread
// (ten million unless told), then THREADS threads at once (sixteen unless told), each with a
// fiftieth of COUNT. Every result must carry atan2f's bits exactly.
//
// usage: random_inputs [COUNT [THREADS]]
#if !defined(CARGF_TEST_NO_THREADS)
#include <pthread.h>  // POSIX threads, which every target's C library has, where std::thread is not
#endif

#include <array>
#include <charconv>
#include <cinttypes>  // PRIx32: uint32_t is unsigned long on some targets (arm-none-eabi)
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "bit_calls.h"
#include "check.hpp"
#include "own_cargf.hpp"
#include "special_value_grid.hpp"

namespace {

// splitmix64: fast, and the same sequence on every machine for a given seed.
std::uint64_t next_random(std::uint64_t &state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

// Compares one input; prints the first few mismatches of a run so that a failure says where.
std::uint64_t mismatch(std::uint32_t re, std::uint32_t im, std::uint64_t seen) {
  const std::uint32_t got = cargf_of_bits(re, im), want = atan2f_of_bits(im, re);
  if (got == want) return 0;
  if (seen < 10)
    std::printf("z = 0x%08" PRIx32 " + 0x%08" PRIx32 " i: cargf 0x%08" PRIx32
                ", atan2f 0x%08" PRIx32 "\n",
                re, im, got, want);
  return 1;
}

// Six in ten inputs random in both parts; the rest one random part beside a special value,
// both ways round.
std::uint64_t mismatches_in(std::uint64_t seed, std::uint64_t count) {
  std::uint64_t state = seed, mismatches = 0;
  for (std::uint64_t i = 0; i < count * 6 / 10; i++) {
    const std::uint64_t bits = next_random(state);
    mismatches += mismatch(static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32),
                           mismatches);
  }
  for (std::uint64_t i = count * 6 / 10; i < count; i += 2) {
    const std::uint64_t bits = next_random(state);
    const std::uint32_t special = special_value_grid[(bits >> 32) % special_value_grid.size()];
    const auto other = static_cast<std::uint32_t>(bits);
    mismatches += mismatch(special, other, mismatches);
    mismatches += mismatch(other, special, mismatches);
  }
  return mismatches;
}

#if defined(CARGF_TEST_NO_THREADS)
// No threads on this target (the table's NO_THREADS): the inputs run in one thread alone.
constexpr std::uint64_t max_threads = 0;
constexpr const char *no_threads = CARGF_TEST_NO_THREADS;
#else
constexpr std::uint64_t max_threads = 64;
constexpr const char *no_threads = nullptr;

struct worker {
  pthread_t thread{};
  std::uint64_t seed = 0, count = 0, mismatches = 0;
};

void *work(void *argument) {
  auto *w = static_cast<worker *>(argument);
  w->mismatches = mismatches_in(w->seed, w->count);
  return nullptr;
}

// Many threads at once, a fiftieth of the inputs each; their mismatches, or none where a
// thread could not be started.
bool mismatches_in_threads(std::uint64_t threads, std::uint64_t per_thread,
                           std::uint64_t &together) {
  std::array<worker, max_threads> workers;
  for (std::uint64_t t = 0; t < threads; t++) {
    workers[t].seed = 0x7ead0000u + t;
    workers[t].count = per_thread;
    if (pthread_create(&workers[t].thread, nullptr, work, &workers[t]) != 0) {
      check(false, "thread %llu could not be started", static_cast<unsigned long long>(t));
      return false;
    }
  }
  together = 0;
  for (std::uint64_t t = 0; t < threads; t++) {
    pthread_join(workers[t].thread, nullptr);
    together += workers[t].mismatches;
  }
  return true;
}
#endif

// A whole decimal number, at most `most`, from `text`.
bool parse_count(std::string_view text, std::uint64_t most, std::uint64_t &count) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc() && end == text.data() + text.size() && count <= most;
}

}  // namespace

int main(int argc, char **argv) {
  std::uint64_t count = 10000000, threads = 16;
  if (argc > 3 || (argc > 1 && !parse_count(argv[1], UINT64_MAX / 10, count)) ||
      (argc > 2 && !parse_count(argv[2], max_threads, threads))) {
    std::fprintf(stderr, "usage: %s [COUNT [THREADS, at most %llu]]\n", argv[0],
                 static_cast<unsigned long long>(max_threads));
    return 2;
  }
  require_own_cargf(called_cargf_address());

  const std::uint64_t alone = mismatches_in(0x5eed0001, count);
  check(alone == 0, "%llu of %llu random inputs differ from atan2f",
        static_cast<unsigned long long>(alone), static_cast<unsigned long long>(count));

  const std::uint64_t per_thread = count / 50 + 2;
  if (no_threads)
    std::printf("note: %s: cargf not run in threads at once\n", no_threads);
  else if (threads == 0)
    std::printf("note: no threads asked for: cargf not run in threads at once\n");
  std::uint64_t together = 0;
#if !defined(CARGF_TEST_NO_THREADS)
  if (!mismatches_in_threads(threads, per_thread, together)) return check_summary();
#endif
  check(together == 0, "%llu random inputs in %llu threads at once differ from atan2f",
        static_cast<unsigned long long>(together), static_cast<unsigned long long>(threads));
  std::printf("%llu inputs alone, then %llu threads of %llu at once\n",
              static_cast<unsigned long long>(count), static_cast<unsigned long long>(threads),
              static_cast<unsigned long long>(per_thread));
  return check_summary();
}
