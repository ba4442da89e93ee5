// SPDX-License-Identifier: MIT
// i386 passes a float complex, and atan2f's floats, as words on the stack, and a float
// that the compiler copies may go through the x87 stack, which quiets a signalling NaN.
// There the tests pass the same words as integers, which the ABI passes identically. A
// float result comes back in an x87 register, where no signalling NaN can stay so. The
// labels are the assembler's names, with the prefix that the target gives C names (none on
// Linux, "_" on 32-bit Windows).
#ifndef CARGF_TESTS_X87_WORDS_H
#define CARGF_TESTS_X87_WORDS_H

#include <stdint.h>

#if defined(__i386__)
#define CARGF_TESTS_WORDS 1
#ifdef __cplusplus
extern "C" {
#endif
struct complex_words {
  uint32_t re, im;
};
#define CARGF_TESTS_STRING(x) #x
#define CARGF_TESTS_PREFIXED(prefix, name) CARGF_TESTS_STRING(prefix) name
#define CARGF_TESTS_LABEL(name) CARGF_TESTS_PREFIXED(__USER_LABEL_PREFIX__, name)
float cargf_of_words(struct complex_words z) __asm__(CARGF_TESTS_LABEL("cargf"));
float atan2f_of_words(uint32_t y, uint32_t x) __asm__(CARGF_TESTS_LABEL("atan2f"));
#ifdef __cplusplus
}
#endif
#else
#define CARGF_TESTS_WORDS 0
#endif

#endif
