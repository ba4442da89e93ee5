// SPDX-License-Identifier: MIT
// cargf(z) leaves the floating-point status flags and errno exactly as atan2f(y, x) leaves
// them for the same parts, and gives the same bits: from a clean start and with every
// flag and errno already set (cargf neither clears nor tests them), under every rounding
// mode that the platform really honours.
#include <cerrno>
#include <cfenv>
#include <cinttypes>  // PRIx32: uint32_t is unsigned long on some targets (arm-none-eabi)
#include <cmath>
#if !defined(__wasm__)  // WebAssembly has neither (fenv_functions_run, below)
#include <csetjmp>
#include <csignal>
#endif
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "bit_calls.h"
#include "bits.hpp"
#include "check.hpp"
#include "own_cargf.hpp"

// Where the processor has the hardware (Arm's FPSCR) but <fenv.h> names no flag (newlib's
// placeholder for Arm), the status register itself, under <fenv.h>'s names; elsewhere <fenv.h>.
#if defined(__ARM_FP) && !defined(FE_INEXACT)
#include "fpscr_fenv.hpp"
namespace fenv = fpscr_fenv;
constexpr bool fenv_is_fpscr = true;
#else
namespace fenv {
using std::feclearexcept, std::fegetenv, std::fegetexceptflag, std::fegetround, std::feraiseexcept,
    std::fesetenv, std::fesetexceptflag, std::fesetround, std::fetestexcept;
using std::fenv_t, std::fexcept_t;
}  // namespace fenv
constexpr bool fenv_is_fpscr = false;
#endif

// picolibc's <fenv.h> for a processor without floating-point hardware (soft float on bare
// metal) names no exception flag at all (FE_ALL_EXCEPT is 0) and no mode but to nearest, and
// so do wasi-libc's and Emscripten's, since WebAssembly keeps no status flags and rounds to
// nearest alone, and newlib's placeholder elsewhere than on Arm's hardware: there every row
// expects no flag, and the test says so; bits and errno are compared as everywhere.
#if defined(__wasm__)
constexpr const char *why_no_flags = "WebAssembly keeps no status flags";
#else
constexpr const char *why_no_flags = "soft float, or the C library's placeholder <fenv.h>";
#endif
#if !defined(FE_INEXACT) && !defined(FE_INVALID) && !defined(FE_UNDERFLOW)
constexpr bool fenv_names_flags = false;
#define FE_INEXACT 0
#define FE_INVALID 0
#define FE_UNDERFLOW 0
#else
constexpr bool fenv_names_flags = true;
#endif
// newlib's placeholder <fenv.h> names no rounding mode at all, not even to nearest, and its
// fegetround answers an error (-ENOTSUP): where nothing else reaches the mode, the test checks
// arithmetic as it rounds, to nearest, under a name of its own for that mode.
#ifndef FE_TONEAREST
#define FE_TONEAREST 0
#endif

namespace {

struct status_case {
  const char *name;
  std::uint32_t re, im;
  int atan2f_raises;  // flags the IEEE-annex atan2f raises here, rounding to nearest
  int atan2f_errno;   // what the platform's atan2f sets errno to here, rounding to nearest
};

// What the C library's atan2f does where its result underflows to zero, from the table of
// targets (its UNDERFLOW_TO_ZERO_ERRNO, with the reason where it is not glibc's): glibc reports
// a range error. Rows say "at least", so a flag beside a row's (FE_DENORMAL) is allowed, as any
// flag is.
constexpr int underflow_to_zero_errno = CARGF_TEST_UNDERFLOW_TO_ZERO_ERRNO;
// The tiny quotient 2^-149 / 1: every atan2f raises inexact there, and whether underflow too
// differs by C library and by release (glibc's does, but 2.41's not on m68k; MinGW-w64's,
// newlib's and picolibc's do not), so the row expects inexact, main() says which this one
// raises, and cargf is held to exactly that, as in every row.
constexpr std::uint32_t tiny_quotient_re = 0x3f800000, tiny_quotient_im = 0x00000001;

constexpr status_case status_cases[] = {
    {"exact: 1+0i", 0x3f800000, 0x00000000, 0, 0},
    {"inexact: 1+1i", 0x3f800000, 0x3f800000, FE_INEXACT, 0},
    {"tiny quotient: 1 + 2^-149 i", tiny_quotient_re, tiny_quotient_im, FE_INEXACT, 0},
    {"underflow: max + 1i", 0x7f7fffff, 0x3f800000, FE_UNDERFLOW, 0},
    // The result rounds to zero: glibc's atan2f reports the range error in errno too.
    {"underflow to zero: max + 2^-149 i", 0x7f7fffff, 0x00000001, FE_UNDERFLOW,
     underflow_to_zero_errno},
    {"invalid: signalling NaN real part", signalling_nan(0x000001), 0x3f800000, FE_INVALID, 0},
    {"invalid: signalling NaN imaginary part", 0x3f800000, sign_bit | signalling_nan(0x200000),
     FE_INVALID, 0},
    {"quiet NaN", default_quiet_nan, 0x3f800000, 0, 0},
    {"signed zeros: -0-0i", 0x80000000, 0x80000000, 0, 0},
    {"infinities: -inf+inf i", 0xff800000, 0x7f800000, 0, 0},
};

struct rounding_mode {
  const char *name;
  int mode;
  std::uint32_t third, minus_third;  // 1/3 and -1/3 rounded in this mode
};

constexpr rounding_mode rounding_modes[] = {
    {"to nearest", FE_TONEAREST, 0x3eaaaaab, 0xbeaaaaab},
#ifdef FE_UPWARD
    {"upward", FE_UPWARD, 0x3eaaaaab, 0xbeaaaaaa},
#endif
#ifdef FE_DOWNWARD
    {"downward", FE_DOWNWARD, 0x3eaaaaaa, 0xbeaaaaab},
#endif
#ifdef FE_TOWARDZERO
    {"toward zero", FE_TOWARDZERO, 0x3eaaaaaa, 0xbeaaaaaa},
#endif
};

// 1/3 and -1/3 in the current rounding mode, computed at run time.
std::uint32_t divided(float numerator) {
  volatile float n = numerator, three = 3.0f;
  return bits_of_float(n / three);
}

// glibc's fegetround and fesetenv read the status register with mffsl on 32-bit PowerPC,
// which a processor without it runs as mffs but qemu-ppc 7.2 rejects as an illegal
// instruction. Whether they run here is tried once, under a handler of SIGILL; where they
// do not, the mode is read from arithmetic, and the environment restored by fesetround and
// fesetexceptflag.
bool whole_fenv_runs = true;
#if defined(__wasm__)
// WebAssembly has no signals and no setjmp, and no instruction that a processor may lack at
// run time: a runtime refuses a module that it cannot run before it starts it.
bool fenv_functions_run() { return true; }
#elif defined(_WIN32) || defined(__PICOLIBC__) || defined(__NEWLIB__)
// The Windows C runtime, picolibc and newlib have no sigaction and no sigsetjmp, and no signal
// mask to restore: their signal() and longjmp() do the same there. (No exception may leave a
// signal handler: longjmp is the way back, as siglongjmp is elsewhere.)
std::jmp_buf illegal_instruction;
extern "C" void on_illegal_instruction(int) {
  std::longjmp(illegal_instruction, 1);  // NOLINT(cert-err52-cpp)
}

bool fenv_functions_run() {
  void (*previous)(int) = std::signal(SIGILL, on_illegal_instruction);
  volatile bool ran = false;
  if (setjmp(illegal_instruction) == 0) {  // NOLINT(cert-err52-cpp)
    fenv::fenv_t env;
    fenv::fegetenv(&env);
    (void)fenv::fegetround();
    fenv::fesetenv(&env);
    ran = true;
  }
  std::signal(SIGILL, previous);
  return ran;
}
#else
sigjmp_buf illegal_instruction;
extern "C" void on_illegal_instruction(int) { siglongjmp(illegal_instruction, 1); }

bool fenv_functions_run() {
  struct sigaction handler {
  }, previous{};
  handler.sa_handler = on_illegal_instruction;
  sigemptyset(&handler.sa_mask);
  sigaction(SIGILL, &handler, &previous);
  volatile bool ran = false;
  if (sigsetjmp(illegal_instruction, 1) == 0) {
    fenv::fenv_t env;
    fenv::fegetenv(&env);
    (void)fenv::fegetround();
    fenv::fesetenv(&env);
    ran = true;
  }
  sigaction(SIGILL, &previous, nullptr);
  return ran;
}
#endif

// The rounding mode that arithmetic shows, from the table (FE_TONEAREST if none matches).
int mode_from_arithmetic() {
  const std::uint32_t third = divided(1.0f), minus_third = divided(-1.0f);
  for (const rounding_mode &m : rounding_modes)
    if (m.third == third && m.minus_third == minus_third) return m.mode;
  return FE_TONEAREST;
}

// The floating-point environment as it was when the guard was made, restored when it goes.
class fenv_guard {
 public:
  fenv_guard() {
    if (whole_fenv_runs) {
      fenv::fegetenv(&saved_);
    } else {  // the flags first: reading the mode raises inexact
      fenv::fegetexceptflag(&flags_, FE_ALL_EXCEPT);
      mode_ = mode_from_arithmetic();
    }
  }
  ~fenv_guard() {
    if (whole_fenv_runs) {
      fenv::fesetenv(&saved_);
    } else {
      fenv::fesetround(mode_);
      fenv::fesetexceptflag(&flags_, FE_ALL_EXCEPT);
    }
  }
  fenv_guard(const fenv_guard &) = delete;
  fenv_guard &operator=(const fenv_guard &) = delete;

 private:
  fenv::fenv_t saved_{};
  fenv::fexcept_t flags_{};
  int mode_ = FE_TONEAREST;
};

// A mode counts as honoured only if arithmetic really rounds that way once it is set:
// soft-float platforms accept every mode and go on rounding to nearest.
bool honoured(const rounding_mode &m) {
  if (fenv::fesetround(m.mode) != 0 || (whole_fenv_runs && fenv::fegetround() != m.mode))
    return false;
  return divided(1.0f) == m.third && divided(-1.0f) == m.minus_third;
}

// Whether any status flag can be set at all: qemu-m68k keeps none, not even one that
// feraiseexcept sets.
bool flags_can_be_set() {
  fenv_guard guard;
  fenv::feclearexcept(FE_ALL_EXCEPT);
  fenv::feraiseexcept(FE_INEXACT);
  return fenv::fetestexcept(FE_INEXACT) != 0;
}

// The flags that the platform's arithmetic can raise: soft-float arithmetic, and the math
// library built on it, raise none (though feraiseexcept may still set them); Alpha raises
// inexact only from instructions built to (-mieee-with-inexact), and its libm raises it from
// none, but the others all the same, as an invalid operation shows.
int arithmetic_raises() {
  fenv_guard guard;
  fenv::feclearexcept(FE_ALL_EXCEPT);
  // Each result kept, so that the compiler cannot drop the operation whose result nothing
  // else reads.
  volatile std::uint32_t third = divided(1.0f);
  static_cast<void>(third);
  const bool inexact = fenv::fetestexcept(FE_INEXACT) != 0;
  volatile float zero = 0.0f;
  volatile float nan = zero / zero;
  static_cast<void>(nan);
  const bool invalid = fenv::fetestexcept(FE_INVALID) != 0;
  if (inexact) return FE_ALL_EXCEPT;
  return invalid ? FE_ALL_EXCEPT & ~FE_INEXACT : 0;
}

// Whether arithmetic on a signalling NaN raises invalid here, as it must: qemu-sh4 10 and 11
// raise invalid for 0/0 but for no NaN operand, and give back their default NaN.
bool signalling_nan_raises_invalid() {
  fenv_guard guard;
  fenv::feclearexcept(FE_ALL_EXCEPT);
  volatile float signalling = float_of_bits(signalling_nan(0x000001)), one = 1.0f;
  volatile float sum = signalling + one;
  static_cast<void>(sum);
  return fenv::fetestexcept(FE_INVALID) != 0;
}

constexpr bool is_signalling_bits(std::uint32_t bits) {
  return is_nan_bits(bits) && ((bits & top_fraction_bit) != 0) == legacy_nan_encoding;
}

struct status {
  std::uint32_t result;
  int flags;
  int error;
};

void start(bool dirty) {
  fenv::feclearexcept(FE_ALL_EXCEPT);
  errno = 0;
  if (dirty) {
    fenv::feraiseexcept(FE_ALL_EXCEPT);
    errno = EDOM;  // neither call writes EDOM, so it must survive both unless overwritten
  }
}

// The result, flags and errno after one call, made from the start given.
template <typename Call>
status after(Call call, bool dirty) {
  start(dirty);
  const std::uint32_t r = call();
  return {r, fenv::fetestexcept(FE_ALL_EXCEPT), errno};
}

// Whether the math library may report a range error in errno, as math_errhandling says
// where the C library defines it (MinGW-w64's does not: its rows say what it writes).
#ifdef math_errhandling
const bool math_writes_errno = (math_errhandling & MATH_ERRNO) != 0;
#else
const bool math_writes_errno = true;
#endif

// flags_kept: the flags that a row can show raised (arithmetic_raises); signalling_kept:
// those that a row with a signalling NaN can (without invalid where arithmetic on one raises
// none, signalling_nan_raises_invalid).
void check_parity(const rounding_mode &m, int flags_kept, int signalling_kept) {
  for (const status_case &c : status_cases) {
    for (bool dirty : {false, true}) {
      const char *from = dirty ? "flags and errno set" : "clean start";
      const status want = after([&] { return atan2f_of_bits(c.im, c.re); }, dirty);
      const status got = after([&] { return cargf_of_bits(c.re, c.im); }, dirty);
      check(got.result == want.result,
            "%s, rounding %s, %s: cargf gave 0x%08" PRIx32 ", atan2f 0x%08" PRIx32, c.name, m.name,
            from, got.result, want.result);
      check(got.flags == want.flags, "%s, rounding %s, %s: cargf left flags 0x%x, atan2f 0x%x",
            c.name, m.name, from, got.flags, want.flags);
      check(got.error == want.error, "%s, rounding %s, %s: cargf left errno %d, atan2f %d", c.name,
            m.name, from, got.error, want.error);
      // Each row proves something only if atan2f really does what the row says it does.
      if (dirty || m.mode != FE_TONEAREST) continue;
      // A math library that reports errors by flags alone (musl's) writes no errno.
      const int expected_errno = math_writes_errno ? c.atan2f_errno : 0;
      check(want.error == expected_errno, "%s: atan2f left errno %d, expected %d", c.name,
            want.error, expected_errno);
      const bool signalling = is_signalling_bits(c.re) || is_signalling_bits(c.im);
      const int expected = c.atan2f_raises & (signalling ? signalling_kept : flags_kept);
      check((want.flags & expected) == expected, "%s: atan2f raised 0x%x, expected at least 0x%x",
            c.name, want.flags, expected);
    }
  }
}

}  // namespace

int main() {
  require_own_cargf(called_cargf_address());
  whole_fenv_runs = fenv_functions_run();
  if (!whole_fenv_runs)
    std::printf(
        "note: fegetround or fesetenv stops here with an illegal instruction (qemu-ppc 7.2 "
        "rejects glibc's mffsl): each rounding mode is known by arithmetic alone, and the "
        "environment restored with fesetround and fesetexceptflag\n");
  if (fenv_is_fpscr)
    std::printf(
        "note: <fenv.h> here is the C library's placeholder (no flag, no mode): the flags and "
        "the rounding mode are read and set in the processor's FPSCR itself\n");
  const int flags_kept = arithmetic_raises();
  int signalling_kept = flags_kept;
  if ((flags_kept & FE_INVALID) != 0 && !signalling_nan_raises_invalid()) {
    signalling_kept &= ~FE_INVALID;
    std::printf(
        "note: arithmetic on a signalling NaN raises no invalid here (the emulator's, as "
        "qemu-sh4's): flags are compared, but no signalling-NaN row can show invalid raised\n");
  }
  if (flags_kept & FE_UNDERFLOW) {
    const status tiny =
        after([] { return atan2f_of_bits(tiny_quotient_im, tiny_quotient_re); }, false);
    std::printf(
        "note: atan2f raises %s for the tiny quotient 1 + 2^-149 i here: cargf must too\n",
        (tiny.flags & FE_UNDERFLOW) != 0 ? "underflow and inexact" : "inexact, not underflow");
  }
  if (!math_writes_errno)
    std::printf(
        "note: the math library reports errors by flags alone (math_errhandling): no row "
        "expects errno written, and cargf must leave it as atan2f does\n");
  if (!fenv_names_flags)
    std::printf(
        "note: <fenv.h> here names no floating-point status flag (FE_ALL_EXCEPT is 0: %s): "
        "no row can show one raised; bits and errno are compared\n",
        why_no_flags);
  else if (!flags_can_be_set())
    std::printf(
        "note: no floating-point status flag can be set here, not even by feraiseexcept (the "
        "emulator keeps none): flags are compared, but no row can show one raised or kept\n");
  else if (!flags_kept)
    std::printf(
        "note: arithmetic raises no floating-point status flags here (soft-float): flags are "
        "compared, but no row can show one raised\n");
  else if ((flags_kept & FE_INEXACT) == 0)
    std::printf(
        "note: arithmetic raises no inexact here (Alpha without -mieee-with-inexact): flags are "
        "compared, but no row can show inexact raised\n");
  // picolibc's <fenv.h> on a RISC-V processor without its F extension answers every
  // fegetround and fesetround with an error (-ENOTSUP): no mode can be read or set, and
  // arithmetic rounds to nearest. The parity is checked as the program runs, once arithmetic
  // shows that it rounds to nearest. (Where fegetround stops with an illegal instruction, it
  // is not called.)
  if (whole_fenv_runs && fenv::fegetround() < 0) {
    std::printf(
        "note: fegetround answers %d here (no rounding mode can be read or set): "
        "checked as arithmetic rounds, to nearest\n",
        fenv::fegetround());
    const rounding_mode &nearest = rounding_modes[0];
    check(divided(1.0f) == nearest.third && divided(-1.0f) == nearest.minus_third,
          "with no rounding mode to set, arithmetic does not round to nearest");
    check_parity(nearest, flags_kept, signalling_kept);
    return check_summary();
  }
  if (sizeof rounding_modes == sizeof rounding_modes[0])
    std::printf("note: <fenv.h> here names no rounding mode but to nearest: only it is checked\n");
  for (const rounding_mode &m : rounding_modes) {
    fenv_guard guard;  // every mode starts from, and leaves, the program's own environment
    if (!honoured(m)) {
      check(m.mode != FE_TONEAREST, "rounding to nearest is not honoured");
      std::printf("note: rounding %s is not honoured here: skipped\n", m.name);
      continue;
    }
    check_parity(m, flags_kept, signalling_kept);
  }
  return check_summary();
}
