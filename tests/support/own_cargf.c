// SPDX-License-Identifier: MIT
#define _GNU_SOURCE
#include "own_cargf.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Asks dladdr which loaded object holds `bound` and which holds this function, and exits with
// status 1 unless the first is the one expected.
void require_own_cargf(void *bound) {
  Dl_info where, program;
  if (dladdr(bound, &where) == 0 || dladdr((void *)&require_own_cargf, &program) == 0) {
    printf("FAIL: dladdr cannot tell where cargf is bound; stopping before the first call\n");
    exit(1);
  }
  const char *name = where.dli_fname ? where.dli_fname : "?";
#if CARGF_TEST_SHARED
  const char *base = strrchr(name, '/') ? strrchr(name, '/') + 1 : name;
  // Compares only the start, so a versioned name passes too: /usr/lib/libcargf.so.1 is cut to
  // libcargf.so.1.
  int own = strncmp(base, "libcargf.so", strlen("libcargf.so")) == 0;
#else
  int own = where.dli_fbase == program.dli_fbase;
#endif
  if (!own) {
    printf("FAIL: cargf is bound in %s, not to this library; stopping before the first call\n",
           name);
    exit(1);
  }
}
