/* SPDX-License-Identifier: MIT */
/* A tool that the build runs: it writes angles_table.h, the inputs that the program checks.
   It calls no complex function, so it must start wherever the build runs it, whatever
   library the project's other files take theirs from. */
#include <stdio.h>

int main(int argc, char **argv) {
  /* Each row: its name, the real part's bits and the imaginary part's. */
  static const struct {
    const char *name;
    unsigned long re, im;
  } rows[] = {
      {"1 + i", 0x3f800000, 0x3f800000},
      {"-1 + 0i, on the cut: +pi", 0xbf800000, 0x00000000},
      {"-1 - 0i, on the cut: -pi", 0xbf800000, 0x80000000},
      {"-0 - 0i", 0x80000000, 0x80000000},
      {"the least subnormal + i", 0x00000001, 0x3f800000},
      {"inf + inf i", 0x7f800000, 0x7f800000},
      {"-inf + quiet NaN i, its payload kept", 0xff800000, 0x7fc12345},
  };
  FILE *out;
  unsigned i;
  if (argc != 2 || !(out = fopen(argv[1], "w"))) {
    fprintf(stderr, "usage: angles_table_generator OUTPUT\n");
    return 2;
  }
  fprintf(out, "/* Written by angles_table_generator. */\n");
  fprintf(out, "static const struct { const char *name; uint32_t re, im; } angles_inputs[] = {\n");
  for (i = 0; i < sizeof rows / sizeof rows[0]; i++)
    fprintf(out, "  {\"%s\", 0x%08lx, 0x%08lx},\n", rows[i].name, rows[i].re, rows[i].im);
  fprintf(out, "};\n");
  return fclose(out) != 0;
}
