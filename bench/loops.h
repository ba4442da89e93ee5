// SPDX-License-Identifier: MIT
// The measured loops. Each pair does the same work around one call: cargf on a float
// complex, or atan2f on the same number's two parts read as floats.
#ifndef CARGF_BENCH_LOOPS_H
#define CARGF_BENCH_LOOPS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { BENCH_INPUTS = 1024 };  // 8 KiB: stays in the L1 cache

// One complex number, seen whole by the cargf loops and as two floats by the atan2f loops.
// C++ has no float complex: the benchmark only fills the parts and passes the set on.
union complex_parts {
#ifndef __cplusplus
  float _Complex whole;
#endif
  float part[2];  // real part, then imaginary part
};

struct input_set {
  union complex_parts z[BENCH_INPUTS];
};

struct answer_set {
  float angle[BENCH_INPUTS];
};

// Reciprocal throughput: one independent call per input.
void cargf_throughput(const struct input_set *in, struct answer_set *out);
void atan2f_throughput(const struct input_set *in, struct answer_set *out);

// Latency: a chain of `steps` calls around the set, each input chosen by the previous
// answer (through `zero`, which the caller passes as 0 but the compiler cannot know).
float cargf_latency(const struct input_set *in, size_t steps, uint32_t zero);
float atan2f_latency(const struct input_set *in, size_t steps, uint32_t zero);

// Where the loops' calls of cargf are bound, for require_own_cargf().
const void *loops_cargf_address(void);

#ifdef __cplusplus
}
#endif

#endif
