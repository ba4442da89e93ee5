// SPDX-License-Identifier: MIT
// Special and boundary binary32 values as bit patterns: where a part passed, swapped or
// returned wrongly shows, and where atan2f itself takes its special paths.
#ifndef CARGF_TESTS_SPECIAL_VALUE_GRID_HPP
#define CARGF_TESTS_SPECIAL_VALUE_GRID_HPP

#include <array>
#include <cstdint>

#include "bits.hpp"

// Pairs of a value and its negation, or of its kin, a line each.
// clang-format off
constexpr std::array<std::uint32_t, 28> special_value_grid = {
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
    default_quiet_nan, sign_bit | default_quiet_nan,               // quiet NaNs
    quiet_nan(0x012345), sign_bit | quiet_nan(0x154321),           // quiet NaNs with payloads
    signalling_nan(0x000001), sign_bit | signalling_nan(0x000001), // signalling, smallest payload
    signalling_nan(0x25a5a5), sign_bit | signalling_nan(0x3fffff), // signalling, other payloads
};
// clang-format on

#endif
