// SPDX-License-Identifier: MIT
// The long sweep, run on demand: along each line given, every one of the 2^32 binary32
// values as the other part, cargf against atan2f bit for bit, in as many threads as the
// machine has. Prints a summary of mismatches per line and exits non-zero on any.
//
// usage: cargf_sweep [re=HEX | im=HEX]...   (default: re=3f800000 re=bf800000 im=00000000 im=80000000)
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bit_calls.h"

namespace {

struct Line {
  bool fixed_real;  // the real part is fixed and the imaginary part sweeps, or the other way
  uint32_t fixed;
};

uint64_t sweep(const Line &line) {
  const unsigned threads = std::thread::hardware_concurrency() ? std::thread::hardware_concurrency() : 1;
  std::atomic<uint64_t> mismatches{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; t++)
    workers.emplace_back([&, t] {
      uint64_t local = 0;
      for (uint64_t v = t; v <= UINT32_MAX; v += threads) {
        uint32_t re = line.fixed_real ? line.fixed : static_cast<uint32_t>(v);
        uint32_t im = line.fixed_real ? static_cast<uint32_t>(v) : line.fixed;
        uint32_t got = cargf_of_bits(re, im), want = atan2f_of_bits(im, re);
        if (got != want && ++local <= 3)
          std::printf("  z = 0x%08x + 0x%08x i: cargf 0x%08x, atan2f 0x%08x\n", re, im, got, want);
      }
      mismatches += local;
    });
  for (auto &w : workers) w.join();
  return mismatches;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<Line> lines;
  for (int i = 1; i < argc; i++) {
    bool real = std::strncmp(argv[i], "re=", 3) == 0;
    if (!real && std::strncmp(argv[i], "im=", 3) != 0) {
      std::fprintf(stderr, "usage: %s [re=HEX | im=HEX]...\n", argv[0]);
      return 2;
    }
    lines.push_back({real, static_cast<uint32_t>(std::strtoul(argv[i] + 3, nullptr, 16))});
  }
  if (lines.empty()) lines = {{true, 0x3f800000}, {true, 0xbf800000}, {false, 0x00000000}, {false, 0x80000000}};

  uint64_t total = 0;
  for (const Line &line : lines) {
    uint64_t m = sweep(line);
    std::printf("%s = 0x%08x, every %s part: %llu mismatches\n", line.fixed_real ? "real" : "imaginary",
                line.fixed, line.fixed_real ? "imaginary" : "real", static_cast<unsigned long long>(m));
    total += m;
  }
  std::printf("%zu lines of 2^32 inputs: %llu mismatches\n", lines.size(), static_cast<unsigned long long>(total));
  return total != 0;
}
