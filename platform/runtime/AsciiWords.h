#pragma once
// Eight text bytes at a time: tests and case folding of ASCII in one 64-bit word.

#include <cstdint>

namespace runtime {

inline constexpr uint64_t kHighBits = 0x8080808080808080;

// The word with the capitals A to Z of its ASCII bytes in lower case.
inline uint64_t lowerAscii(uint64_t word)
{
    const uint64_t fromA = word + 0x3f3f3f3f3f3f3f3f;  // high bit set in a byte from 'A' on
    const uint64_t pastZ = word + 0x2525252525252525;  // high bit set in a byte past 'Z'
    return word | ((fromA & ~pastZ & kHighBits) >> 2);
}

// Whether all eight bytes are printable ASCII (' ' to '~').
inline bool printableAscii(uint64_t word)
{
    const uint64_t belowSpace = (word - 0x2020202020202020) & ~word;  // high bit set from a byte below ' ' on
    const uint64_t delete_ = word + 0x0101010101010101;               // high bit set in a byte 0x7F or above
    return ((word | belowSpace | delete_) & kHighBits) == 0;
}

}  // namespace runtime
