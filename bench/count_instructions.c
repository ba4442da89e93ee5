// SPDX-License-Identifier: MIT
// Calls cargf and atan2f the same number of times on the same parts, once each through the
// throughput loops, for callgrind to count the instructions of each path.
#include <stdio.h>

#include "loops.h"
#include "own_cargf.h"

enum { ROUNDS = 100 };

static struct input_set in;
static struct answer_set out;

int main(void) {
  require_own_cargf(loops_cargf_address());
  printf("%d calls of each\n", ROUNDS * BENCH_INPUTS);
  fflush(stdout);  // before the work: the profiling flavour may end by a signal at exit
  for (int i = 0; i < BENCH_INPUTS; i++) {
    in.z[i].part[0] = (float)(i % 200 - 100) + 0.5f;
    in.z[i].part[1] = (float)(i % 199 - 99) + 0.25f;
  }
  for (int round = 0; round < ROUNDS; round++) cargf_throughput(&in, &out);
  for (int round = 0; round < ROUNDS; round++) atan2f_throughput(&in, &out);
  return 0;
}
