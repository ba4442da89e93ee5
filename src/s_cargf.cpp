// SPDX-License-Identifier: MIT
//
// float cargf(float complex z)
//
// The argument of z = x + iy: the angle in radians, within [-pi, +pi], from the
// positive real axis to the point (x, y). The branch cut lies along the negative
// real axis, where the sign of a zero imaginary part picks +pi or -pi.
//
// It is exactly atan2f(y, x). Both parts reach atan2f as they are stored (signed
// zeros, infinities, NaN payloads and signalling bits intact) and its result comes
// back untouched, so every special value, the rounding, the floating-point status
// flags and errno are the platform's atan2f's. No state, no branch, no arithmetic.
//
// C++ with C linkage, and no C++ runtime: the parameter is taken as the platform's C ABI
// passes a float complex; a form other than the portable one says why it is needed.

#include <math.h>  // the C library's atan2f itself, not <cmath>'s overloads
#include <stdint.h>

extern "C" {

#if defined(__x86_64__) && !defined(_WIN32) && !defined(CARGF_PORTABLE)
// x86-64 System V passes z packed in the low half of xmm0 (Windows x64 passes it in rcx, which
// the portable form reads as well): taken as a vector and shuffled as integer lanes, the
// imaginary part reaches atan2f's first register with no memory access.
typedef float cargf_parts __attribute__((vector_size(8)));
typedef int32_t cargf_lanes __attribute__((vector_size(8)));

float cargf(cargf_parts z) noexcept {
  cargf_lanes lanes = (cargf_lanes)z;
  // One shuffle, two spellings: Clang has no __builtin_shuffle, GCC 11 no __builtin_shufflevector.
#if defined(__clang__)
  cargf_lanes imaginary_lanes = __builtin_shufflevector(lanes, lanes, 1, 1);
#else
  constexpr cargf_lanes both_imaginary = {1, 1};
  cargf_lanes imaginary_lanes = __builtin_shuffle(lanes, both_imaginary);
#endif
  cargf_parts imaginary = (cargf_parts)imaginary_lanes;
  return atan2f(imaginary[0], z[0]);
}

#elif defined(__i386__) && !defined(CARGF_PORTABLE)
// i386 passes z, and atan2f's arguments, as words on the stack, and a float that the
// compiler copies may go through the x87 stack, which quiets a signalling NaN. Words
// taken and passed as integers cross the call identically, and move as bits. The label is the
// assembler's name of atan2f, with the prefix that the target gives C names (none on Linux,
// "_" on 32-bit Windows).
#define CARGF_STRING(x) #x
#define CARGF_LABEL(prefix, name) CARGF_STRING(prefix) name
float cargf_atan2f_of_words(uint32_t y, uint32_t x) noexcept
    __asm__(CARGF_LABEL(__USER_LABEL_PREFIX__, "atan2f"));

float cargf(uint32_t x, uint32_t y) noexcept { return cargf_atan2f_of_words(y, x); }

#else
// Portable: the C type itself (an extension in C++, hence __extension__), passed as the
// platform's C ABI passes it (in registers, or by reference on s390x), its parts read in place.
__extension__ float cargf(_Complex float z) noexcept { return atan2f(__imag__ z, __real__ z); }
#endif

#if defined(CARGF_WRAP_ALIAS)
// The same cargf under the name that a program linked with -Wl,--wrap=cargf calls: cargf.pc
// links so, so that the program's calls reach this cargf, not libm's, whatever the order of
// its libraries. Weak, so that a program's own __wrap_cargf (its own --wrap=cargf) wins.
decltype(cargf) __wrap_cargf __attribute__((weak, alias("cargf")));
#endif

}  // extern "C"
