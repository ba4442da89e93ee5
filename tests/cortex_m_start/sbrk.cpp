// SPDX-License-Identifier: MIT
// _sbrk: malloc's memory, from the heap that cortex_m.ld lays out between the data and the
// stack, and never beyond it: ENOMEM once it is used up. (librdimon's own _sbrk trusts the
// heap that semihosting's SYS_HEAPINFO reports, which QEMU places elsewhere than this layout.)
#include <cerrno>
#include <cstddef>

extern "C" {
extern char __heap_start[], __heap_end[];
void *_sbrk(std::ptrdiff_t increment);
}

void *_sbrk(std::ptrdiff_t increment) {
  static char *top = __heap_start;
  if (increment > __heap_end - top || increment < __heap_start - top) {
    errno = ENOMEM;
    // (void *)-1 is how _sbrk fails, as malloc expects it.
    return reinterpret_cast<void *>(-1);  // NOLINT(performance-no-int-to-ptr)
  }
  char *previous = top;
  top += increment;
  return previous;
}
