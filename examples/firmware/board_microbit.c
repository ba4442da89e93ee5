// SPDX-License-Identifier: MIT
// The console of the BBC micro:bit (QEMU's microbit, a Nordic nRF51 with a Cortex-M0): its UART
// at 0x40002000, which QEMU connects to its first serial port.
#include <stdint.h>

#include "board.h"

#define NRF51_UART(offset) (*(volatile uint32_t *)(0x40002000u + (offset)))
#define UART_STARTTX NRF51_UART(0x008)  // write 1: start the transmitter
#define UART_TXDRDY NRF51_UART(0x11c)   // 1 once the character written to TXD is sent
#define UART_ENABLE NRF51_UART(0x500)   // 4: the UART enabled
#define UART_TXD NRF51_UART(0x51c)      // the character to send

void board_console_start(void) {
  UART_ENABLE = 4;
  UART_STARTTX = 1;
}

void board_console_write(char c) {
  UART_TXDRDY = 0;
  UART_TXD = (unsigned char)c;
  while (UART_TXDRDY == 0) {
  }
}
