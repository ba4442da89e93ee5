// SPDX-License-Identifier: MIT
#include "wrapped_cargf.h"

#include <complex.h>

#include "x87_words.h"

// The wrapper counts a call, then forwards its argument to the real cargf and returns that result.
unsigned long cargf_calls_linked;

#if CARGF_TESTS_WORDS
float __real_cargf(struct complex_words z);

float __wrap_cargf(struct complex_words z) {
  cargf_calls_linked++;
  return __real_cargf(z);
}
#else
float __real_cargf(float complex z);

float __wrap_cargf(float complex z) {
  cargf_calls_linked++;
  return __real_cargf(z);
}
#endif

// The linker's --wrap resolves __real_cargf to cargf itself, not the counting wrapper.
void *linked_cargf_address(void) { return (void *)&__real_cargf; }
