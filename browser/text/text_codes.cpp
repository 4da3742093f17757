#include "browser/text/text_codes.h"

#include <iconv.h>

#include <cstring>
#include <cwchar>

namespace quorva {

const std::array<std::uint16_t, 60 * 189> kCp932Table = {
#include "browser/text/cp932_table.inc"
};

namespace {

constexpr unsigned kCells = 94;

// c as a PairTable entry.
std::uint32_t PairEntryOf(char32_t c) {
  if (c == 0) return 0;
  char bytes[4] = {};
  bytes[3] = static_cast<char>(EncodeUtf8(c, bytes) - bytes);
  std::uint32_t entry;
  std::memcpy(&entry, bytes, sizeof entry);
  return entry;
}

// Built on first use, and never freed: a worker may still be decoding
// while the program ends.
template <class Fill>
const PairTable& BuiltOnce(Fill fill) {
  auto* table = new PairTable;
  for (std::size_t i = 0; i < table->size(); ++i)
    (*table)[i] = fill(static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i));
  return *table;
}

// glibc's EUC-JP converter knows the supplementary plane; its answers are
// read once into a table, so a text full of such characters costs no more
// than any other.
std::array<char32_t, kCells * kCells> ReadX0212Table() {
  std::array<char32_t, kCells * kCells> table{};
  const iconv_t converter = iconv_open("WCHAR_T", "EUC-JP");
  if (converter == reinterpret_cast<iconv_t>(-1)) return table;
  for (unsigned row = 0; row < kCells; ++row) {
    for (unsigned cell = 0; cell < kCells; ++cell) {
      char in[3] = {'\x8F', static_cast<char>(0xA1 + row), static_cast<char>(0xA1 + cell)};
      wchar_t out[2] = {};
      char* inAt = in;
      char* outAt = reinterpret_cast<char*>(out);
      std::size_t inLeft = sizeof in;
      std::size_t outLeft = sizeof out;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
      if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1) &&
          inLeft == 0 && outLeft == sizeof(wchar_t))
        table[row * kCells + cell] = static_cast<char32_t>(out[0]);
    }
  }
  iconv_close(converter);
  return table;
}

}  // namespace

char32_t JisX0212Char(unsigned row, unsigned cell) {
  static const std::array<char32_t, kCells* kCells> table = ReadX0212Table();
  return row < kCells && cell < kCells ? table[row * kCells + cell] : 0;
}

const PairTable& ShiftJisPairs() {
  static const PairTable& table = BuiltOnce([](std::uint8_t lead, std::uint8_t trail) {
    if (!IsCp932Lead(lead) || trail < 0x40 || trail > 0xFC) return std::uint32_t{0};
    return PairEntryOf(kCp932Table[Cp932LeadIndex(lead) * 189 + (trail - 0x40u)]);
  });
  return table;
}

const PairTable& EucJpPairs() {
  static const PairTable& table = BuiltOnce([](std::uint8_t lead, std::uint8_t trail) {
    if (lead == 0x8E && trail >= 0xA1 && trail <= 0xDF)
      return PairEntryOf(0xFF61u + (trail - 0xA1u));
    if (!IsEucByte(lead) || !IsEucByte(trail)) return std::uint32_t{0};
    return PairEntryOf(JisChar(lead - 0xA1u, trail - 0xA1u));
  });
  return table;
}

}  // namespace quorva
