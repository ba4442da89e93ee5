// SPDX-License-Identifier: MIT
// Calls cargf and atan2f the same number of times on the same parts, once each through the
// throughput loops, for callgrind to count the instructions of each path.
#include <cstdio>

#include "loops.h"
#include "own_cargf.hpp"

constexpr int rounds = 100;

static input_set in;
static answer_set out;

int main() {
  require_own_cargf(loops_cargf_address());
  std::printf("%d calls of each\n", rounds * BENCH_INPUTS);
  std::fflush(stdout);  // before the work: the profiling flavour may end by a signal at exit
  for (int i = 0; i < BENCH_INPUTS; i++) {
    in.z[i].part[0] = static_cast<float>(i % 200 - 100) + 0.5f;
    in.z[i].part[1] = static_cast<float>(i % 199 - 99) + 0.25f;
  }
  for (int round = 0; round < rounds; round++) cargf_throughput(&in, &out);
  for (int round = 0; round < rounds; round++) atan2f_throughput(&in, &out);
  return 0;
}
