/* SPDX-License-Identifier: MIT */
/* The layout of a test program on a Cortex-M board, for newlib, which ships none: code and
   read-only data in the flash, from the vector table at its start; the initialised data
   loaded there and copied into the RAM by Reset_Handler; then the zeroed data, the heap that
   _sbrk hands out, and the stack, at the RAM's top. The board's memory comes from the
   table of targets (MEMORY), as --defsym's __flash, __flash_size, __ram and __ram_size. */
MEMORY
{
  flash (rx) : ORIGIN = __flash, LENGTH = __flash_size
  ram (rwx) : ORIGIN = __ram, LENGTH = __ram_size
}
ENTRY(Reset_Handler)
/* The vector table is named by nothing but the processor, which reads it at reset. */
EXTERN(cortex_m_vector_table)
__stack_size = 64K;

SECTIONS
{
  .text :
  {
    KEEP(*(.vectors))
    *(.text .text.*)
    *(.rodata .rodata.*)
  } >flash
  /* The C++ library's unwinding tables (Arm EHABI). */
  .ARM.extab : { *(.ARM.extab* .gnu.linkonce.armextab.*) } >flash
  .ARM.exidx :
  {
    __exidx_start = .;
    *(.ARM.exidx* .gnu.linkonce.armexidx.*)
    __exidx_end = .;
  } >flash
  /* The constructors that newlib's __libc_init_array runs before main, in this order, and the
     destructors that exit runs. */
  .init_array :
  {
    __preinit_array_start = .;
    KEEP(*(.preinit_array))
    __preinit_array_end = .;
    __init_array_start = .;
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array))
    __init_array_end = .;
    __fini_array_start = .;
    KEEP(*(SORT(.fini_array.*)))
    KEEP(*(.fini_array))
    __fini_array_end = .;
  } >flash

  .data : ALIGN(8)
  {
    __data_start = .;
    *(.data .data.*)
    . = ALIGN(8);
    __data_end = .;
  } >ram AT>flash
  __data_load = LOADADDR(.data);

  .bss (NOLOAD) : ALIGN(8)
  {
    __bss_start = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(8);
    __bss_end = .;
  } >ram

  /* The module that the C++ library's destructors are registered for (__cxa_atexit), which
     GCC's crtbegin.o would define but -nostartfiles leaves out: a program linked whole is
     one module, and names it by no address in particular. */
  PROVIDE_HIDDEN(__dso_handle = 0);

  /* The heap: from the end of the data to the stack's bottom. */
  __heap_start = .;
  end = .;
  __stack_top = ORIGIN(ram) + LENGTH(ram);
  __heap_end = __stack_top - __stack_size;
  ASSERT(__heap_start <= __heap_end, "cortex_m.ld: no room for the stack in the RAM")
}
