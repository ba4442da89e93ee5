/* SPDX-License-Identifier: MIT */
/* Read first by the C++ test programs built for musl (cmake/toolchains/musl.cmake), which take
   only the header-only parts of the system's libstdc++: its headers are configured for glibc
   and ask __GLIBC_PREREQ, which musl does not define. No glibc version holds on musl. */
#define __GLIBC_PREREQ(major, minor) 0
