// SPDX-License-Identifier: MIT
// The start code of a Cortex-M firmware: its vector table, which the processor reads at reset
// (the stack's top, then the handlers), the reset handler, which readies the memory and runs
// main, a handler for every fault, and the end, a system reset, which stops QEMU where it is run
// with -no-reboot. Symbols from the linker script (mps2.ld, microbit.ld): __data_load,
// __data_start, __data_end, __bss_start, __bss_end, __stack_top.
#include <stdint.h>

#include "board.h"

int main(void);

extern uint32_t __data_load[], __data_start[], __data_end[], __bss_start[], __bss_end[];
extern char __stack_top[];

// Where the processor uses a floating-point unit (hard float), it faults on its first
// floating-point instruction until CPACR grants coprocessors 10 and 11: granted first thing,
// before any code that the compiler could give one. (Named by the linker script, as its entry.)
void reset_handler(void) {
#if defined(__ARM_FP)
  volatile uint32_t *const cpacr = (volatile uint32_t *)0xe000ed88;
  *cpacr |= 0xfu << 20;
  __asm__ volatile("dsb\n\tisb" ::: "memory");
#endif
  // The initialised data from its load address in the flash into the RAM, and the rest zeroed.
  for (uint32_t *from = __data_load, *to = __data_start; to < __data_end;) *to++ = *from++;
  for (uint32_t *to = __bss_start; to < __bss_end;) *to++ = 0;
  board_console_start();
  board_exit(main());
}

// Any fault or interrupt that the firmware does not expect ends it, failed.
static void unexpected_exception(void) {
  static const char message[] = "unexpected exception\n";
  for (const char *c = message; *c; c++) board_console_write(*c);
  board_exit(1);
}

// The reset request (AIRCR's SYSRESETREQ, with its key): QEMU run with -no-reboot stops there.
// The board has no way to say a status: the firmware's output says it.
_Noreturn void board_exit(int status) {
  (void)status;
  volatile uint32_t *const aircr = (volatile uint32_t *)0xe000ed0c;
  __asm__ volatile("dsb" ::: "memory");
  *aircr = 0x05fa0004;
  for (;;) {
  }
}

// The stack's top, the reset handler, and the exceptions up to SysTick; a firmware that takes
// interrupts lists its handlers after these.
__attribute__((section(".vectors"), used)) static void (*const vector_table[16])(void) = {
    (void (*)(void))__stack_top,  // the stack pointer's first value
    reset_handler,
    unexpected_exception,  // NMI
    unexpected_exception,  // HardFault
    unexpected_exception,  // MemManage (v7-M, v8-M)
    unexpected_exception,  // BusFault (v7-M, v8-M)
    unexpected_exception,  // UsageFault (v7-M, v8-M)
    0,                     // SecureFault (v8-M), reserved on the others
    0,
    0,
    0,
    unexpected_exception,  // SVCall
    unexpected_exception,  // DebugMonitor (v7-M, v8-M)
    0,
    unexpected_exception,  // PendSV
    unexpected_exception,  // SysTick
};
