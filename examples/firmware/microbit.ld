/* SPDX-License-Identifier: MIT */
/* The BBC micro:bit's nRF51822: 256 KiB of flash at 0, 16 KiB of RAM at 0x20000000. */
MEMORY
{
  flash (rx) : ORIGIN = 0x00000000, LENGTH = 256K
  ram (rwx) : ORIGIN = 0x20000000, LENGTH = 16K
}
INCLUDE cortex_m.ld
