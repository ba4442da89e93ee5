// SPDX-License-Identifier: MIT
// Calls cargf and atan2f the same number of times on the same parts, once each through the
// throughput loops, for callgrind to count the instructions of each path.
#include <stdio.h>

#include "loops.h"

#define CALLS 100000

static union complex_parts in[CALLS];
static float out[CALLS];

int main(void) {
  printf("%d calls of each\n", CALLS);
  fflush(stdout);  // before the work: the profiling flavour may end by a signal at exit
  for (int i = 0; i < CALLS; i++) {
    in[i].part[0] = (float)(i % 200 - 100) + 0.5f;
    in[i].part[1] = (float)(i % 199 - 99) + 0.25f;
  }
  cargf_throughput(in, out, CALLS);
  atan2f_throughput(in, out, CALLS);
  return 0;
}
