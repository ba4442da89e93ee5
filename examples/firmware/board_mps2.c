// SPDX-License-Identifier: MIT
// The console of Arm's MPS2 boards (QEMU's mps2-an385, Cortex-M3, and mps2-an386, Cortex-M4F):
// UART0, an Arm CMSDK APB UART, at 0x40004000, which QEMU connects to its first serial port.
#include <stdint.h>

#include "board.h"

struct cmsdk_uart {
  volatile uint32_t data;     // the character to send
  volatile uint32_t state;    // bit 0: the transmitter's buffer is full
  volatile uint32_t control;  // bit 0: the transmitter is enabled
  volatile uint32_t interrupt_status;
  volatile uint32_t baud_divider;  // the board's clock over the baud rate, 16 at least
};

static struct cmsdk_uart *const uart0 = (struct cmsdk_uart *)0x40004000;

void board_console_start(void) {
  uart0->baud_divider = 16;
  uart0->control = 1;
}

void board_console_write(char c) {
  while (uart0->state & 1) {
  }
  uart0->data = (unsigned char)c;
}
