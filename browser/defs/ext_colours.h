#pragma once
// The colour of each user extension k (index k-1): the fore colour of the
// file rows that end in it, and of its label in the definition dialog.

#include <array>
#include <cstdint>

namespace quorva {

inline constexpr std::array<std::uint32_t, 8> kExtColor = {
    0x000000FF,  // red
    0x00FF0000,  // blue
    0x00008080,  // olive
    0x00008000,  // green
    0x00800080,  // purple
    0x00000080,  // maroon
    0x00800000,  // navy
    0x00808000,  // teal
};

}  // namespace quorva
