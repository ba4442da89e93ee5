// SPDX-License-Identifier: MIT
// Checks for the test programs: a failed check prints why, check_summary() prints the
// tally ("N passed, N failed") and gives main its exit status.
#ifndef CARGF_TESTS_CHECK_HPP
#define CARGF_TESTS_CHECK_HPP

#include <cstdarg>
#include <cstdio>

inline int checks_passed = 0;
inline int checks_failed = 0;

// printf's format, so that bit patterns print as the tables write them (0x%08x).
__attribute__((format(printf, 2, 3))) inline void check(bool ok, const char *format, ...) {
  if (ok) {
    checks_passed++;
    return;
  }
  checks_failed++;
  va_list args;
  va_start(args, format);
  std::fputs("FAIL: ", stdout);
  std::vprintf(format, args);
  std::fputc('\n', stdout);
  va_end(args);
}

inline int check_summary() {
  std::printf("%d passed, %d failed\n", checks_passed, checks_failed);
  return checks_failed != 0;
}

#endif
