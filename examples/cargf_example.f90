! SPDX-License-Identifier: MIT
! Calls cargf from Fortran through ISO_C_BINDING, a complex(c_float_complex) passed by value
! as C's float complex, and compares each result bit for bit with C's atan2f on the parts:
! the axes, the branch cut with its signed zeros, and the infinities.
program cargf_example
  use, intrinsic :: iso_c_binding, only: c_float, c_float_complex, c_int32_t
  implicit none

  interface
    function cargf(z) bind(c, name='cargf')
      import :: c_float, c_float_complex
      complex(c_float_complex), value :: z
      real(c_float) :: cargf
    end function cargf
    function atan2f(y, x) bind(c, name='atan2f')
      import :: c_float
      real(c_float), value :: y, x
      real(c_float) :: atan2f
    end function atan2f
  end interface

  ! The parts as bit patterns, so that signs of zeros and infinities are exactly as written.
  integer(c_int32_t), parameter :: plus_zero = 0, minus_zero = int(z'80000000', c_int32_t), &
    one = int(z'3f800000', c_int32_t), minus_one = int(z'bf800000', c_int32_t), &
    plus_inf = int(z'7f800000', c_int32_t), minus_inf = int(z'ff800000', c_int32_t)
  integer(c_int32_t), parameter :: parts(2, 12) = reshape([ &
    one, plus_zero,        plus_zero, one,        one, one,              plus_zero, minus_one, &
    minus_one, plus_zero,  minus_one, minus_zero, minus_zero, plus_zero, minus_zero, minus_zero, &
    plus_inf, minus_zero,  minus_inf, one,        one, plus_inf,         minus_inf, plus_inf], &
    [2, 12])
  real(c_float) :: re, im
  integer(c_int32_t) :: got, want
  integer :: i, passed, failed

  passed = 0
  failed = 0
  do i = 1, size(parts, 2)
    re = transfer(parts(1, i), re)
    im = transfer(parts(2, i), im)
    got = transfer(cargf(cmplx(re, im, kind=c_float_complex)), got)
    want = transfer(atan2f(im, re), want)
    if (got == want) then
      passed = passed + 1
    else
      failed = failed + 1
      write (*, '(a, z8.8, a, z8.8, a, z8.8, a, z8.8)') 'FAIL: cargf(', parts(1, i), ' + ', &
        parts(2, i), ' i) gave ', got, ', atan2f ', want
    end if
  end do
  write (*, '(i0, a, i0, a)') passed, ' passed, ', failed, ' failed'
  if (failed /= 0) stop 1
end program cargf_example
