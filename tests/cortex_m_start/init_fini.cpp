// SPDX-License-Identifier: MIT
// _init and _fini, which newlib's __libc_init_array and __libc_fini_array call before the
// constructors' arrays and after the destructors'. GCC's crti.o and crtn.o would make them of
// the .init and .fini sections, but -nostartfiles leaves those out with newlib's start code,
// and on Arm EABI nothing goes into those sections: both do nothing.
extern "C" {
void _init();
void _fini();
}

void _init() {}
void _fini() {}
