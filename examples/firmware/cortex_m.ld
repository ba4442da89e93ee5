/* SPDX-License-Identifier: MIT */
/* The layout of a Cortex-M firmware, in the memory that the board's script gives (MEMORY's
   flash and ram: mps2.ld, microbit.ld, which include this one): the vector table at the
   flash's start, where the processor reads it at reset, then code and read-only data; the
   initialised data, loaded into the flash and copied into the RAM by the start code; the
   zeroed data after it, and the stack from the RAM's top down. */
ENTRY(reset_handler)

SECTIONS
{
  .text :
  {
    KEEP(*(.vectors))
    *(.text .text.*)
    *(.rodata .rodata.*)
  } >flash
  /* The unwinding index of the compiler's helpers (Arm EHABI), which nothing here reads. */
  .ARM.exidx : { *(.ARM.exidx* .gnu.linkonce.armexidx.*) } >flash
  .data : ALIGN(4)
  {
    __data_start = .;
    *(.data .data.*)
    . = ALIGN(4);
    __data_end = .;
  } >ram AT>flash
  __data_load = LOADADDR(.data);
  .bss (NOLOAD) : ALIGN(4)
  {
    __bss_start = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(4);
    __bss_end = .;
  } >ram
  __stack_top = ORIGIN(ram) + LENGTH(ram);
}
