// SPDX-License-Identifier: MIT
// The long sweep, run on demand: along each line given, every one of the 2^32 binary32
// values as the other part, cargf against atan2f bit for bit, in as many threads as the
// machine has. Prints a summary of mismatches per line and exits non-zero on any.
//
// usage: cargf_sweep [re=HEX | im=HEX]...   (default: re=3f800000 re=bf800000 im=00000000
// im=80000000)
#include <complex.h>
#include <errno.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "bit_calls.h"
#include "own_cargf.h"

struct line {
  int fixed_real;  // the real part is fixed and the imaginary part sweeps, or the other way
  uint32_t fixed;
};

struct worker {
  pthread_t thread;
  const struct line *line;
  uint64_t first, stride, mismatches;
};

static void *sweep_share(void *argument) {
  struct worker *w = argument;
  for (uint64_t v = w->first; v <= UINT32_MAX; v += w->stride) {
    uint32_t re = w->line->fixed_real ? w->line->fixed : (uint32_t)v;
    uint32_t im = w->line->fixed_real ? (uint32_t)v : w->line->fixed;
    uint32_t got = cargf_of_bits(re, im), want = atan2f_of_bits(im, re);
    if (got != want && ++w->mismatches <= 3)
      printf("  z = 0x%08x + 0x%08x i: cargf 0x%08x, atan2f 0x%08x\n", re, im, got, want);
  }
  return NULL;
}

static uint64_t sweep(const struct line *line) {
  long online = sysconf(_SC_NPROCESSORS_ONLN);
  unsigned threads = online > 0 && online < 1024 ? (unsigned)online : 1;
  struct worker *workers = calloc(threads, sizeof *workers);
  if (!workers) {
    perror("cargf_sweep");
    exit(2);
  }
  for (unsigned t = 0; t < threads; t++) {
    workers[t] = (struct worker){.line = line, .first = t, .stride = threads};
    if (pthread_create(&workers[t].thread, NULL, sweep_share, &workers[t]) != 0) {
      fprintf(stderr, "cargf_sweep: cannot start thread %u\n", t);
      exit(2);
    }
  }
  uint64_t mismatches = 0;
  for (unsigned t = 0; t < threads; t++) {
    pthread_join(workers[t].thread, NULL);
    mismatches += workers[t].mismatches;
  }
  free(workers);
  return mismatches;
}

// "re=HEX" or "im=HEX", with the whole of HEX a 32-bit hexadecimal number.
static int parse_line(const char *argument, struct line *line) {
  if (strncmp(argument, "re=", 3) != 0 && strncmp(argument, "im=", 3) != 0) return 0;
  const char *digits = argument + 3;
  char *end = NULL;
  errno = 0;
  unsigned long long value = strtoull(digits, &end, 16);
  if (*digits == '\0' || *digits == '-' || *end != '\0' || errno != 0 || value > UINT32_MAX)
    return 0;
  *line = (struct line){.fixed_real = argument[0] == 'r', .fixed = (uint32_t)value};
  return 1;
}

int main(int argc, char **argv) {
  struct line defaults[] = {{1, 0x3f800000}, {1, 0xbf800000}, {0, 0x00000000}, {0, 0x80000000}};
  struct line *lines = defaults;
  size_t count = sizeof defaults / sizeof defaults[0];
  if (argc > 1) {
    lines = calloc((size_t)argc - 1, sizeof *lines);
    if (!lines) return 2;
    count = (size_t)argc - 1;
    for (int i = 1; i < argc; i++)
      if (!parse_line(argv[i], &lines[i - 1])) {
        fprintf(stderr, "cargf_sweep: not a line: '%s'\nusage: %s [re=HEX | im=HEX]...\n", argv[i],
                argv[0]);
        free(lines);
        return 2;
      }
  }
  require_own_cargf((void *)&cargf);

  uint64_t total = 0;
  for (size_t i = 0; i < count; i++) {
    uint64_t m = sweep(&lines[i]);
    printf("%s = 0x%08x, every %s part: %llu mismatches\n",
           lines[i].fixed_real ? "real" : "imaginary", lines[i].fixed,
           lines[i].fixed_real ? "imaginary" : "real", (unsigned long long)m);
    total += m;
  }
  printf("%zu lines of 2^32 inputs: %llu mismatches\n", count, (unsigned long long)total);
  if (lines != defaults) free(lines);
  return total != 0;
}
