// SPDX-License-Identifier: MIT
// QEMU's RISC-V virt board: its console, a 16550 UART at 0x10000000 that QEMU connects to its
// first serial port, and its test device at 0x100000 (SiFive's), which stops QEMU with a status.
#include <stdint.h>

#include "board.h"

#define UART_THR (*(volatile uint8_t *)0x10000000)  // the character to send
#define UART_LSR (*(volatile uint8_t *)0x10000005)  // bit 5: the transmitter can take one
#define TEST_DEVICE (*(volatile uint32_t *)0x100000)

void board_console_start(void) {}

void board_console_write(char c) {
  while ((UART_LSR & 0x20) == 0) {
  }
  UART_THR = (uint8_t)c;
}

// 0x5555 stops QEMU with status 0; 0x3333, with the status in the upper 16 bits.
_Noreturn void board_exit(int status) {
  TEST_DEVICE = status == 0 ? 0x5555 : ((uint32_t)status << 16) | 0x3333;
  for (;;) {
  }
}
