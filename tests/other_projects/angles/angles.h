/* SPDX-License-Identifier: MIT */
/* libangles: the argument of a complex number, by the C library's cargf, as any project's
   library calls it. The project knows nothing of this cargf: it is built with cargf's flags
   from outside (tests/other_projects). */
#ifndef ANGLES_H
#define ANGLES_H

#include <stdint.h>

/* The bits of the argument of re + i im, each part given by its bits. */
uint32_t angles_argument_bits(uint32_t re_bits, uint32_t im_bits);

#endif
