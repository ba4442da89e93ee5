// SPDX-License-Identifier: MIT
// Whether clang passes a float complex as the library's C compiler does, which every caller
// of cargf needs: the caller, built by clang, hands two distinct parts to the callee
// (-DPROBE_CALLEE), built by the C compiler that built the library, which answers 0 only if
// it got both, bit for bit and in order.
#include <stdint.h>
#include <string.h>

static const uint32_t probe_parts[2] = {0x3f800000u, 0x40000000u};  // 1 + 2i

#ifdef PROBE_CALLEE
int probe_callee(float _Complex z) {
  uint32_t got[2];
  memcpy(got, &z, sizeof got);
  return got[0] != probe_parts[0] || got[1] != probe_parts[1];
}
#else
int probe_callee(float _Complex z);

int main(void) {
  float _Complex z;
  memcpy(&z, probe_parts, sizeof z);
  return probe_callee(z);
}
#endif
