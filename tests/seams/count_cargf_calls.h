// SPDX-License-Identifier: MIT
#ifndef CARGF_TESTS_COUNT_CARGF_CALLS_H
#define CARGF_TESTS_COUNT_CARGF_CALLS_H

#include <complex.h>

extern unsigned long cargf_calls_linked;  // calls of cargf made through the linker

void *linked_cargf_address(void);  // where the linker bound cargf

#endif
