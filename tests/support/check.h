// SPDX-License-Identifier: MIT
// Checks for the C test programs: a failed check prints why, check_summary() prints the
// tally and gives main its exit status.
#ifndef CARGF_TESTS_CHECK_H
#define CARGF_TESTS_CHECK_H

#include <stdarg.h>
#include <stdio.h>

static int checks_passed;
static int checks_failed;

static void check(int ok, const char *format, ...) __attribute__((format(printf, 2, 3)));
static void check(int ok, const char *format, ...) {
  if (ok) {
    checks_passed++;
    return;
  }
  checks_failed++;
  va_list args;
  va_start(args, format);
  fputs("FAIL: ", stdout);
  vprintf(format, args);
  fputc('\n', stdout);
  va_end(args);
}

static int check_summary(void) {
  printf("%d passed, %d failed\n", checks_passed, checks_failed);
  return checks_failed != 0;
}

#endif
