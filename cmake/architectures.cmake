# SPDX-License-Identifier: MIT
#
# The Debian architectures cargf is built and tested on, one line each: the GNU triplet of
# Debian's cross compiler for it (gcc-TRIPLET), its multiarch directory, the processor
# CMake names it by, the qemu-user command that runs its programs here ("-": they run
# natively) and the profiler hook that its -pg instrumentation calls.

#                  Debian    cross compiler          multiarch               processor qemu-user                               profiler hook
set(cargf_arch_amd64    x86_64-linux-gnu        x86_64-linux-gnu        x86_64    -                                       mcount)
set(cargf_arch_arm64    aarch64-linux-gnu       aarch64-linux-gnu       aarch64   qemu-aarch64                            _mcount)
set(cargf_arch_armhf    arm-linux-gnueabihf     arm-linux-gnueabihf     arm       qemu-arm                                __gnu_mcount_nc)
set(cargf_arch_armel    arm-linux-gnueabi       arm-linux-gnueabi       arm       qemu-arm                                __gnu_mcount_nc)
set(cargf_arch_i386     i686-linux-gnu          i386-linux-gnu          i686      qemu-i386                               mcount)
set(cargf_arch_ppc64el  powerpc64le-linux-gnu   powerpc64le-linux-gnu   ppc64le   qemu-ppc64le                            _mcount)
set(cargf_arch_s390x    s390x-linux-gnu         s390x-linux-gnu         s390x     qemu-s390x                              _mcount)
# qemu's default MIPS64 processor ignores writes to the floating-point control register.
set(cargf_arch_mips64el mips64el-linux-gnuabi64 mips64el-linux-gnuabi64 mips64    "qemu-mips64el -cpu MIPS64R2-generic"  _mcount)
set(cargf_arch_riscv64  riscv64-linux-gnu       riscv64-linux-gnu       riscv64   qemu-riscv64                            _mcount)
set(cargf_architectures amd64 arm64 armhf armel i386 ppc64el s390x mips64el riscv64)

# cargf_architecture_facts(ARCH PREFIX): sets PREFIX_triplet, PREFIX_multiarch,
# PREFIX_processor, PREFIX_emulator (a command as a list, empty for amd64) and PREFIX_hook.
function(cargf_architecture_facts arch prefix)
  if(NOT DEFINED cargf_arch_${arch})
    message(FATAL_ERROR "cargf: unknown Debian architecture '${arch}'; known: ${cargf_architectures}")
  endif()
  list(GET cargf_arch_${arch} 0 triplet)
  list(GET cargf_arch_${arch} 1 multiarch)
  list(GET cargf_arch_${arch} 2 processor)
  list(GET cargf_arch_${arch} 3 emulator)
  list(GET cargf_arch_${arch} 4 hook)
  if(emulator STREQUAL "-")
    set(emulator "")
  endif()
  separate_arguments(emulator UNIX_COMMAND "${emulator}")
  foreach(fact triplet multiarch processor emulator hook)
    set(${prefix}_${fact} "${${fact}}" PARENT_SCOPE)
  endforeach()
endfunction()

# cargf_architecture_of(MULTIARCH PROCESSOR OUT): the Debian architecture whose multiarch
# directory is MULTIARCH; failing that (a system without multiarch), the one architecture
# whose processor is PROCESSOR; failing that, empty.
function(cargf_architecture_of multiarch processor out)
  set(by_processor "")
  foreach(arch IN LISTS cargf_architectures)
    list(GET cargf_arch_${arch} 1 m)
    list(GET cargf_arch_${arch} 2 p)
    if(m STREQUAL multiarch)
      set(${out} ${arch} PARENT_SCOPE)
      return()
    endif()
    if(p STREQUAL processor)
      list(APPEND by_processor ${arch})
    endif()
  endforeach()
  list(LENGTH by_processor matches)
  if(matches EQUAL 1)
    set(${out} ${by_processor} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
