#pragma once
// Finds the next byte of interest many bytes at a time. A preview of 4 MiB
// is mostly ASCII, and a loop that looks at each byte in turn costs
// milliseconds on every click.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorva {

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101;
inline constexpr std::uint64_t kEveryHighBit = 0x8080808080808080;

// The eight bytes at p, in whatever order the machine keeps them.
inline std::uint64_t WordAt(const std::uint8_t* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Nonzero exactly when some byte of word is zero.
constexpr std::uint64_t HasZeroByte(std::uint64_t word) {
  return (word - kEveryByte) & ~word & kEveryHighBit;
}

// Nonzero exactly when some byte of word is b.
constexpr std::uint64_t HasByte(std::uint64_t word, std::uint8_t b) {
  return HasZeroByte(word ^ (kEveryByte * b));
}

// The first byte from p on that is not ASCII, or end. Blocks of a fixed
// size, tested eight bytes at a time without a branch, are fast whether or
// not the compiler tests more bytes at once.
inline const std::uint8_t* FirstHighByte(const std::uint8_t* p, const std::uint8_t* end) {
  constexpr std::ptrdiff_t kBlock = 64;
  if (p != end && *p >= 0x80) return p;  // text of many-byte characters
  for (; end - p >= kBlock; p += kBlock) {
    std::uint64_t any = 0;
    for (std::ptrdiff_t i = 0; i < kBlock; i += 8) any |= WordAt(p + i);
    if ((any & kEveryHighBit) != 0) break;
  }
  while (p != end && *p < 0x80) ++p;
  return p;
}

}  // namespace quorva
