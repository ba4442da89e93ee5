// SPDX-License-Identifier: MIT
// Special and boundary binary32 values as bit patterns: where a part passed, swapped or
// returned wrongly shows, and where atan2f itself takes its special paths.
#ifndef CARGF_TESTS_SPECIAL_VALUES_H
#define CARGF_TESTS_SPECIAL_VALUES_H

#include <stdint.h>

static const uint32_t special_values[] = {
    0x00000000, 0x80000000,  // +0, -0
    0x00000001, 0x80000001,  // smallest subnormals
    0x007fffff, 0x807fffff,  // largest subnormals
    0x00800000, 0x80800000,  // smallest normals
    0x1f000000, 0x9f000000,  // 2^-65: y/x underflows beside large values
    0x3f800000, 0xbf800000,  // 1, -1
    0x3f800001, 0xbf7fffff,  // next to 1
    0x5f000000, 0xdf000000,  // 2^63: y/x overflows beside small values
    0x7f7fffff, 0xff7fffff,  // largest finite
    0x7f800000, 0xff800000,  // infinities
    0x7fc00000, 0xffc00000,  // quiet NaNs
    0x7fc12345, 0xffd54321,  // quiet NaNs with payloads
    0x7f800001, 0xff800001,  // signalling NaNs with the smallest payload
    0x7fa5a5a5, 0xffbfffff,  // signalling NaNs with other payloads
};

#define SPECIAL_VALUE_COUNT (sizeof special_values / sizeof special_values[0])

#endif
