/* SPDX-License-Identifier: MIT */
/* A program that calls libm but no cargf, as a configure probe or a tool that a build runs:
   linked with cargf's flags, it must not need libcargf.so.1. */
#include <math.h>

int main(int argc, char **argv) {
  (void)argv;
  return atan2f((float)argc, 1.0f) > 1.0f;
}
