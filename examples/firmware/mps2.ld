/* SPDX-License-Identifier: MIT */
/* Arm's MPS2 boards, as QEMU's mps2-an385 and mps2-an386 model them: 4 MiB of SSRAM for code
   at 0 (the "flash"), 4 MiB for data at 0x20000000. */
MEMORY
{
  flash (rx) : ORIGIN = 0x00000000, LENGTH = 4M
  ram (rwx) : ORIGIN = 0x20000000, LENGTH = 4M
}
INCLUDE cortex_m.ld
