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

// One complex number, seen whole by the cargf loops and as two floats by the atan2f loops.
// C++ has no float complex: the benchmark only fills the parts and passes the array on.
union complex_parts {
#ifndef __cplusplus
  float _Complex whole;
#endif
  float part[2];  // real part, then imaginary part
};

// Reciprocal throughput: independent calls over n inputs, answers stored in out.
void cargf_throughput(const union complex_parts *in, float *out, size_t n);
void atan2f_throughput(const union complex_parts *in, float *out, size_t n);

// Latency: a chain of `steps` calls over in[0..mask], each input chosen by the previous
// answer (through `zero`, which the caller passes as 0 but the compiler cannot know).
float cargf_latency(const union complex_parts *in, size_t mask, size_t steps, uint32_t zero);
float atan2f_latency(const union complex_parts *in, size_t mask, size_t steps, uint32_t zero);

#ifdef __cplusplus
}
#endif

#endif
