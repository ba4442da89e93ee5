// SPDX-License-Identifier: MIT
// cargf against the platform's atan2f on random bit patterns: COUNT inputs in one thread
// (ten million unless told), then THREADS threads at once (sixteen unless told), each with a
// fiftieth of COUNT. Every result must carry atan2f's bits exactly.
//
// usage: random_inputs [COUNT [THREADS]]
#include <complex.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "bit_calls.h"
#include "check.h"
#include "own_cargf.h"
#include "special_values.h"

// splitmix64: fast, and the same sequence on every machine for a given seed.
static uint64_t next_random(uint64_t *state) {
  uint64_t z = (*state += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

// Compares one input; prints the first few mismatches of a run so that a failure says where.
static uint64_t mismatch(uint32_t re, uint32_t im, uint64_t seen) {
  uint32_t got = cargf_of_bits(re, im), want = atan2f_of_bits(im, re);
  if (got == want) return 0;
  if (seen < 10) printf("z = 0x%08x + 0x%08x i: cargf 0x%08x, atan2f 0x%08x\n", re, im, got, want);
  return 1;
}

// Six in ten inputs random in both parts; the rest one random part beside a special value,
// both ways round.
static uint64_t mismatches_in(uint64_t seed, uint64_t count) {
  uint64_t state = seed, mismatches = 0;
  for (uint64_t i = 0; i < count * 6 / 10; i++) {
    uint64_t bits = next_random(&state);
    mismatches += mismatch((uint32_t)bits, (uint32_t)(bits >> 32), mismatches);
  }
  for (uint64_t i = count * 6 / 10; i < count; i += 2) {
    uint64_t bits = next_random(&state);
    uint32_t special = special_values[(bits >> 32) % SPECIAL_VALUE_COUNT], other = (uint32_t)bits;
    mismatches += mismatch(special, other, mismatches);
    mismatches += mismatch(other, special, mismatches);
  }
  return mismatches;
}

enum { MAX_THREADS = 64 };

struct worker {
  pthread_t thread;
  uint64_t seed, count, mismatches;
};

static void *work(void *argument) {
  struct worker *w = argument;
  w->mismatches = mismatches_in(w->seed, w->count);
  return NULL;
}

// A whole decimal number, at most `most`, from `text`.
static int parse_count(const char *text, uint64_t most, uint64_t *count) {
  char *end = NULL;
  if (*text < '0' || *text > '9') return 0;
  *count = strtoull(text, &end, 10);
  return *end == '\0' && *count <= most;
}

int main(int argc, char **argv) {
  uint64_t count = 10000000, threads = 16;
  if (argc > 3 || (argc > 1 && !parse_count(argv[1], UINT64_MAX / 10, &count)) ||
      (argc > 2 && !parse_count(argv[2], MAX_THREADS, &threads))) {
    fprintf(stderr, "usage: %s [COUNT [THREADS, at most %d]]\n", argv[0], MAX_THREADS);
    return 2;
  }
  require_own_cargf((void *)&cargf);

  uint64_t alone = mismatches_in(0x5eed0001, count);
  check(alone == 0, "%llu of %llu random inputs differ from atan2f", (unsigned long long)alone,
        (unsigned long long)count);

  // Many threads at once, a fiftieth of the inputs each.
  const uint64_t per_thread = count / 50 + 2;
  if (threads == 0) printf("note: no threads asked for: cargf not run in threads at once\n");
  struct worker workers[MAX_THREADS];
  for (int t = 0; t < (int)threads; t++) {
    workers[t] = (struct worker){.seed = 0x7ead0000u + (uint64_t)t, .count = per_thread};
    if (pthread_create(&workers[t].thread, NULL, work, &workers[t]) != 0) {
      check(0, "thread %d could not be started", t);
      return check_summary();
    }
  }
  uint64_t together = 0;
  for (int t = 0; t < (int)threads; t++) {
    pthread_join(workers[t].thread, NULL);
    together += workers[t].mismatches;
  }
  check(together == 0, "%llu random inputs in %llu threads at once differ from atan2f",
        (unsigned long long)together, (unsigned long long)threads);
  printf("%llu inputs alone, then %llu threads of %llu at once\n", (unsigned long long)count,
         (unsigned long long)threads, (unsigned long long)per_thread);
  return check_summary();
}
