#pragma once
// One character at a time from UTF-8, Shift-JIS (CP932) and EUC-JP bytes;
// the last two read through the one JIS X 0208 table of CP932, so they agree
// on every character they share. Used alike by the guess of the encoding and
// by the decoders.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorva {

// Unicode for every CP932 double-byte code: 60 lead bytes by 189 trail bytes
// (0x40..0xFC), 0 where a pair is no character.
extern const std::array<std::uint16_t, 60 * 189> kCp932Table;

inline constexpr char32_t kReplacement = 0xFFFD;

// The byte-order marks a text may begin with.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// Writes c as UTF-8 at at, which has room for four bytes; returns the end.
inline char* EncodeUtf8(char32_t c, char* at) {
  if (c < 0x80) {
    *at++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *at++ = static_cast<char>(0xC0 | (c >> 6));
    *at++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *at++ = static_cast<char>(0xE0 | (c >> 12));
    *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *at++ = static_cast<char>(0xF0 | (c >> 18));
    *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return at;
}

enum class StepKind : std::uint8_t {
  kChar,  // a character
  kBad,   // bytes that are no character: shown as one U+FFFD
  kCut,   // the text ends inside a character that was valid so far
};

struct CodeStep {
  std::uint32_t length;
  char32_t value;
  StepKind kind;
  std::uint8_t jisRow;  // 1..94 for a JIS X 0208 character, else 0
};

inline constexpr CodeStep kCutStep{0, 0, StepKind::kCut, 0};
inline constexpr CodeStep BadStep(std::uint32_t length) {
  return {length, 0, StepKind::kBad, 0};
}

// The JIS X 0208 character at 0-based row and cell (0..93 each), or 0. JIS
// rows pair up into one Shift-JIS lead byte: an even row takes the trail
// bytes 0x40..0x9E (skipping 0x7F), an odd one 0x9F..0xFC.
inline unsigned JisIndex(unsigned row, unsigned cell) {
  const unsigned column = (row & 1) ? cell + 0x5F : cell + (cell >= 0x3F ? 1 : 0);
  return (row / 2) * 189 + column;
}

inline char32_t JisChar(unsigned row, unsigned cell) {
  return kCp932Table[JisIndex(row, cell)];
}

// The character that JIS X 0212 (the supplementary plane) holds at 0-based
// row and cell, or 0.
char32_t JisX0212Char(unsigned row, unsigned cell);

// The character at p (p < end) in UTF-8; a byte that starts no valid
// sequence is bad by itself.
inline CodeStep NextUtf8(const std::uint8_t* p, const std::uint8_t* end) {
  const std::uint8_t b = *p;
  if (b < 0x80) return {1, b, StepKind::kChar, 0};
  std::uint32_t n;
  char32_t value;
  char32_t least;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2, value = b & 0x1F, least = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3, value = b & 0x0F, least = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4, value = b & 0x07, least = 0x10000;
  } else {
    return BadStep(1);
  }
  for (std::uint32_t k = 1; k < n; ++k) {
    if (p + k == end) return kCutStep;
    const std::uint8_t t = p[k];
    if ((t & 0xC0) != 0x80) return BadStep(1);
    value = (value << 6) | (t & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return BadStep(1);
  return {n, value, StepKind::kChar, 0};
}

inline bool IsCp932Lead(std::uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The row of kCp932Table for a lead byte.
inline unsigned Cp932LeadIndex(std::uint8_t b) {
  return b <= 0x9F ? b - 0x81u : b - 0xE0u + 31u;
}

// The character at p (p < end) in Shift-JIS.
inline CodeStep NextShiftJis(const std::uint8_t* p, const std::uint8_t* end) {
  const std::uint8_t b = *p;
  if (b < 0x80) return {1, b, StepKind::kChar, 0};
  if (b >= 0xA1 && b <= 0xDF) return {1, 0xFF61u + (b - 0xA1u), StepKind::kChar, 0};
  if (!IsCp932Lead(b)) return BadStep(1);
  if (p + 1 == end) return kCutStep;
  const std::uint8_t t = p[1];
  // An ASCII byte that cannot be a trail stays itself.
  if (t < 0x40 || t > 0xFC) return BadStep(1);
  const unsigned lead = Cp932LeadIndex(b);
  const char32_t c = kCp932Table[lead * 189 + (t - 0x40u)];
  if (c == 0) return BadStep(t < 0x80 ? 1 : 2);
  return {2, c, StepKind::kChar, static_cast<std::uint8_t>(2 * lead + (t >= 0x9F ? 2 : 1))};
}

inline bool IsEucByte(std::uint8_t b) {
  return b >= 0xA1 && b <= 0xFE;
}

// The character at p (p < end) in EUC-JP: JIS X 0208 in two bytes of
// 0xA1..0xFE, half-width katakana after 0x8E, JIS X 0212 after 0x8F.
inline CodeStep NextEucJp(const std::uint8_t* p, const std::uint8_t* end) {
  const std::uint8_t b = *p;
  if (b < 0x80) return {1, b, StepKind::kChar, 0};
  const std::ptrdiff_t left = end - p;
  if (IsEucByte(b)) {
    if (left < 2) return kCutStep;
    if (!IsEucByte(p[1])) return BadStep(1);
    const char32_t c = JisChar(b - 0xA1u, p[1] - 0xA1u);
    if (c == 0) return BadStep(2);
    return {2, c, StepKind::kChar, static_cast<std::uint8_t>(b - 0xA0u)};
  }
  if (b == 0x8E) {
    if (left < 2) return kCutStep;
    if (p[1] < 0xA1 || p[1] > 0xDF) return BadStep(1);
    return {2, 0xFF61u + (p[1] - 0xA1u), StepKind::kChar, 0};
  }
  if (b == 0x8F) {
    if (left < 2 || (left < 3 && IsEucByte(p[1]))) return kCutStep;
    if (!IsEucByte(p[1]) || !IsEucByte(p[2])) return BadStep(1);
    const char32_t c = JisX0212Char(p[1] - 0xA1u, p[2] - 0xA1u);
    if (c == 0) return BadStep(3);
    return {3, c, StepKind::kChar, 0};
  }
  return BadStep(1);
}

// The common two-byte characters of Japanese text by their bytes: their
// UTF-8 bytes in the order they are written, stored so that copying the
// four bytes of an entry writes them first, and their count in the last
// byte; 0 for bytes that are something else, which the step functions
// above then read. One load a character, where testing each byte costs
// twice as much.
using PairTable = std::array<std::uint32_t, 1 << 16>;

// Shift-JIS: the double-byte characters.
const PairTable& ShiftJisPairs();
// EUC-JP: JIS X 0208 and the half-width katakana after 0x8E.
const PairTable& EucJpPairs();

// Whether the three bytes at p are one valid UTF-8 character of U+0800 up,
// no surrogate.
inline bool IsThreeByteUtf8(const std::uint8_t* p) {
  const std::uint8_t b = p[0], t = p[1];
  if ((b & 0xF0) != 0xE0 || (t & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) return false;
  return b == 0xE0 ? t >= 0xA0 : b != 0xED || t < 0xA0;
}

}  // namespace quorva
