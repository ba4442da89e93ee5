// SPDX-License-Identifier: MIT
// The long sweep, run on demand: along each line given, every one of the 2^32 binary32
// values as the other part, cargf against atan2f bit for bit, in as many threads as the
// machine has. Prints a summary of mismatches per line and exits non-zero on any.
//
// usage: cargf_sweep [re=HEX | im=HEX]...   (default: re=3f800000 re=bf800000 im=00000000
// im=80000000)
#include <pthread.h>  // POSIX threads, which every target's C library has, where std::thread is not
#ifdef _WIN32
#include <windows.h>  // GetSystemInfo: MinGW-w64's win32 thread model answers 0 processors
#endif

#include <algorithm>
#include <charconv>
#include <cinttypes>  // PRIx32: uint32_t is unsigned long on some targets (arm-none-eabi)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "bit_calls.h"
#include "own_cargf.hpp"

namespace {

struct line {
  bool fixed_real;  // the real part is fixed and the imaginary part sweeps, or the other way
  std::uint32_t fixed;
};

unsigned processors() {
#ifdef _WIN32
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  return system.dwNumberOfProcessors;
#else
  return std::thread::hardware_concurrency();
#endif
}

// One thread's share of a line: every value from `first` on, `threads` apart. Each thread
// counts its own share's mismatches (printing its first few), so that no 64-bit atomic is
// needed, which some 32-bit targets have only from libatomic.
struct share {
  pthread_t thread{};
  const line *l = nullptr;
  unsigned first = 0, threads = 1;
  std::uint64_t mismatches = 0;
};

void *sweep_share(void *argument) {
  auto &s = *static_cast<share *>(argument);
  for (std::uint64_t v = s.first; v <= UINT32_MAX; v += s.threads) {
    const std::uint32_t re = s.l->fixed_real ? s.l->fixed : static_cast<std::uint32_t>(v);
    const std::uint32_t im = s.l->fixed_real ? static_cast<std::uint32_t>(v) : s.l->fixed;
    const std::uint32_t got = cargf_of_bits(re, im), want = atan2f_of_bits(im, re);
    if (got != want && ++s.mismatches <= 3)
      std::printf("  z = 0x%08" PRIx32 " + 0x%08" PRIx32 " i: cargf 0x%08" PRIx32
                  ", atan2f 0x%08" PRIx32 "\n",
                  re, im, got, want);
  }
  return nullptr;
}

std::uint64_t sweep(const line &l) {
  const unsigned threads = std::max(1u, processors());
  std::vector<share> shares(threads);
  for (unsigned first = 0; first < threads; first++) {
    shares[first].l = &l;
    shares[first].first = first;
    shares[first].threads = threads;
    if (pthread_create(&shares[first].thread, nullptr, sweep_share, &shares[first]) != 0) {
      std::printf("cargf_sweep: cannot start thread %u\n", first);
      std::exit(2);
    }
  }
  std::uint64_t total = 0;
  for (share &s : shares) {
    pthread_join(s.thread, nullptr);
    total += s.mismatches;
  }
  return total;
}

// "re=HEX" or "im=HEX", with the whole of HEX a 32-bit hexadecimal number.
std::optional<line> parse_line(std::string_view argument) {
  if (!argument.starts_with("re=") && !argument.starts_with("im=")) return std::nullopt;
  const std::string_view digits = argument.substr(3);
  std::uint32_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return line{argument[0] == 'r', value};
}

constexpr const char *usage =
    "usage: %s [re=HEX | im=HEX]...\n"
    "Calls cargf along each line given, every one of the 2^32 binary32 values as the other\n"
    "part, and compares its bits with atan2f's, in as many threads as there are processors.\n"
    "  re=HEX   the real part fixed at the binary32 value whose bits are HEX (re=3f800000: 1)\n"
    "  im=HEX   the imaginary part fixed so (im=80000000: -0)\n"
    "With no line, the four of the default: re=3f800000 re=bf800000 im=00000000 im=80000000.\n"
    "Prints the mismatches per line and in all, and exits 1 if there are any, 2 on a bad line.\n";

}  // namespace

int main(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      std::printf(usage, argv[0]);
      return 0;
    }
  }
  std::vector<line> lines = {
      {true, 0x3f800000}, {true, 0xbf800000}, {false, 0x00000000}, {false, 0x80000000}};
  if (argc > 1) lines.clear();
  for (int i = 1; i < argc; i++) {
    const std::optional<line> l = parse_line(argv[i]);
    if (!l) {
      std::fprintf(stderr, "cargf_sweep: not a line: '%s'\n", argv[i]);
      std::fprintf(stderr, usage, argv[0]);
      return 2;
    }
    lines.push_back(*l);
  }
  require_own_cargf(called_cargf_address());

  std::uint64_t total = 0;
  for (const line &l : lines) {
    const std::uint64_t m = sweep(l);
    std::printf("%s = 0x%08" PRIx32 ", every %s part: %llu mismatches\n",
                l.fixed_real ? "real" : "imaginary", l.fixed, l.fixed_real ? "imaginary" : "real",
                static_cast<unsigned long long>(m));
    total += m;
  }
  std::printf("%zu lines of 2^32 inputs: %llu mismatches\n", lines.size(),
              static_cast<unsigned long long>(total));
  return total != 0;
}
