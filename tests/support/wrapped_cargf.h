// SPDX-License-Identifier: MIT
// A program linked with -Wl,--wrap=cargf and wrapped_cargf.c sends every call of cargf
// that reaches the linker through a counter: a call that the compiler folded into
// atan2f never does.
#ifndef CARGF_TESTS_WRAPPED_CARGF_H
#define CARGF_TESTS_WRAPPED_CARGF_H

#ifdef __cplusplus
extern "C" {
#endif

extern unsigned long cargf_calls_linked;  // calls of cargf made through the linker

void *linked_cargf_address(void);  // where the linker bound cargf

#ifdef __cplusplus
}
#endif

#endif
