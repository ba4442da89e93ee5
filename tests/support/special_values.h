// SPDX-License-Identifier: MIT
// Special and boundary binary32 values as bit patterns: where a part passed, swapped or
// returned wrongly shows, and where atan2f itself takes its special paths.
#ifndef CARGF_TESTS_SPECIAL_VALUES_H
#define CARGF_TESTS_SPECIAL_VALUES_H

#include <stdint.h>

#include "bits.h"

// Pairs of a value and its negation, or of its kin, a line each.
// clang-format off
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
    DEFAULT_QUIET_NAN, SIGN_BIT | DEFAULT_QUIET_NAN,               // quiet NaNs
    QUIET_NAN(0x012345), SIGN_BIT | QUIET_NAN(0x154321),           // quiet NaNs with payloads
    SIGNALLING_NAN(0x000001), SIGN_BIT | SIGNALLING_NAN(0x000001), // signalling, smallest payload
    SIGNALLING_NAN(0x25a5a5), SIGN_BIT | SIGNALLING_NAN(0x3fffff), // signalling, other payloads
};
// clang-format on

#define SPECIAL_VALUE_COUNT (sizeof special_values / sizeof special_values[0])

#endif
