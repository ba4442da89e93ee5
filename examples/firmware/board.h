// SPDX-License-Identifier: MIT
// What the firmware needs of its board: a console to write to, and a way to stop. Each board's
// file gives them (board_mps2.c, board_microbit.c, board_virt.c; board_exit for a Cortex-M is
// the processor's, in start_cortex_m.c).
#ifndef FIRMWARE_BOARD_H
#define FIRMWARE_BOARD_H

// Makes the console ready to write; called once, before main.
void board_console_start(void);
// Writes one character to the console, once it can take it.
void board_console_write(char c);
// Stops the board: under QEMU, QEMU ends (with STATUS as its exit status, where the board can say
// one).
_Noreturn void board_exit(int status);

#endif
