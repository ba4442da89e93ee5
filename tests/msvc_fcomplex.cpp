// SPDX-License-Identifier: MIT
// cargf declared and called as an MSVC program does, on _Fcomplex (support/fcomplex_calls.c),
// must give atan2f's bits on the grid of special values, signalling NaNs among them: the
// structure crosses the call as a float complex does.
#include <cstdint>

#include "bit_calls.h"
#include "check.hpp"
#include "fcomplex_calls.h"
#include "own_cargf.hpp"
#include "special_value_grid.hpp"

int main() {
  require_own_cargf(fcomplex_cargf_address());
  for (std::uint32_t re : special_value_grid)
    for (std::uint32_t im : special_value_grid) {
      const std::uint32_t got = cargf_of_fcomplex_bits(re, im), want = atan2f_of_bits(im, re);
      check(got == want, "_Fcomplex 0x%08x + 0x%08x i: cargf gave 0x%08x, atan2f 0x%08x", re, im,
            got, want);
    }
  return check_summary();
}
