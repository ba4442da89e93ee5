// SPDX-License-Identifier: MIT
// A firmware that takes cargf from its archive: it writes the argument of a few complex numbers
// (the axes, the branch cut and its signed zeros), as the bits of each float, through the
// board's console, and ends with "ok" where each is the bits of atan2f(y, x), as cargf promises.
#include <complex.h>
#include <math.h>
#include <stdint.h>

#include "board.h"

static uint32_t bits_of(float value) {
  union {
    float value;
    uint32_t bits;
  } word = {value};
  return word.bits;
}

static void write_text(const char *text) {
  while (*text) board_console_write(*text++);
}

// The bits of a float, as 0x and eight hexadecimal digits.
static void write_bits(float value) {
  write_text("0x");
  for (int shift = 28; shift >= 0; shift -= 4)
    board_console_write("0123456789abcdef"[(bits_of(value) >> shift) & 0xf]);
}

int main(void) {
  static const struct {
    const char *name;
    float x, y;
  } cases[] = {
      {"1+0i", 1.0f, 0.0f},   {"0+1i", 0.0f, 1.0f},
      {"1+1i", 1.0f, 1.0f},   {"0-1i", 0.0f, -1.0f},
      {"-1+0i", -1.0f, 0.0f}, {"-1-0i", -1.0f, -0.0f},
      {"-0+0i", -0.0f, 0.0f}, {"-inf+infi", -INFINITY, INFINITY},
  };
  int status = 0;
  for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    // x + iy with both parts exactly as given: x + y * I would turn an infinite y into a NaN.
    union {
      float parts[2];
      float complex z;
    } number = {{cases[i].x, cases[i].y}};
    float argument = cargf(number.z);
    float expected = atan2f(cases[i].y, cases[i].x);
    write_text("cargf(");
    write_text(cases[i].name);
    write_text(") = ");
    write_bits(argument);
    if (bits_of(argument) != bits_of(expected)) {
      write_text(", not atan2f's ");
      write_bits(expected);
      status = 1;
    }
    write_text("\n");
  }
  write_text(status == 0 ? "ok\n" : "FAILED\n");
  return status;
}
