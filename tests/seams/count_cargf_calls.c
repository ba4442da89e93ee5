// SPDX-License-Identifier: MIT
// Linked with --wrap=cargf: counts the test's calls that reach the linker as calls of
// cargf (a call the compiler folded into atan2f never does), then passes each one on.
#include "count_cargf_calls.h"

float __real_cargf(float complex z);

unsigned long cargf_calls_linked;

float __wrap_cargf(float complex z) {
  cargf_calls_linked++;
  return __real_cargf(z);
}

void *linked_cargf_address(void) { return (void *)&__real_cargf; }
