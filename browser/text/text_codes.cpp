#include "browser/text/text_codes.h"

#include <iconv.h>

#include <cstring>
#include <cwchar>

namespace quorva {

const std::array<std::uint16_t, 60 * 189> kCp932Table = {
#include "browser/text/cp932_table.inc"
};

const std::array<std::uint32_t, 60 * 189> kCp932Utf8 = [] {
  std::array<std::uint32_t, 60 * 189> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (kCp932Table[i] == 0) continue;
    char bytes[4] = {};
    bytes[3] = static_cast<char>(EncodeUtf8(kCp932Table[i], bytes) - bytes);
    std::memcpy(&table[i], bytes, sizeof bytes);
  }
  return table;
}();

namespace {

constexpr unsigned kCells = 94;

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

}  // namespace quorva
