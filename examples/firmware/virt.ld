/* SPDX-License-Identifier: MIT */
/* The layout of a RISC-V firmware on QEMU's virt board, whose RAM starts at 0x80000000 (the
   first 16 MiB of it here), where QEMU loads the program and, with -bios none, starts the
   processor: the start code first, then code, read-only and initialised data as loaded, the
   small data that the global pointer reaches, the zeroed data, and the stack from the top. */
MEMORY
{
  ram (rwx) : ORIGIN = 0x80000000, LENGTH = 16M
}
ENTRY(_start)

SECTIONS
{
  .text :
  {
    KEEP(*(.text.start))
    *(.text .text.*)
  } >ram
  .rodata : { *(.rodata .rodata.* .srodata .srodata.*) } >ram
  .data : { *(.data .data.*) } >ram
  .sdata :
  {
    __global_pointer$ = . + 0x800;
    *(.sdata .sdata.*)
  } >ram
  .bss : ALIGN(4)
  {
    __bss_start = .;
    *(.sbss .sbss.* .bss .bss.* COMMON)
    . = ALIGN(4);
    __bss_end = .;
  } >ram
  __stack_top = ORIGIN(ram) + LENGTH(ram);
}
