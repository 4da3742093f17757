// Any bytes as a text preview, guessed and in every encoding by force: the
// result is always valid UTF-8 without a CR or a NUL, in lines no longer
// than the box lays out quickly, so the text box can show it, and the lines
// that come with it are those found in it. Any bytes as a file name: UTF-8
// for the eye, or the bytes unchanged.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "browser/text/name_text.h"
#include "browser/text/text_decoding.h"

namespace {
bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

bool LinesFit(std::string_view s) {
  std::size_t column = 0;
  for (const char c : s) {
    if (c == '\n') {
      column = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 &&
               ++column > quorva::kLongestPreviewLine) {
      return false;
    }
  }
  return true;
}

void CheckShowable(const quorva::LinedText& decoded) {
  const std::string& text = decoded.text;
  if (!ValidUtf8(text) || !LinesFit(text)) __builtin_trap();
  if (text.find('\r') != std::string::npos || text.find('\0') != std::string::npos)
    __builtin_trap();
  std::vector<quorva::LineSpan> lines;
  quorva::FindLines(text, lines);
  if (lines != decoded.lines) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quorva::TextEncoding;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const quorva::LinedText preview = quorva::DecodeTextPreview(std::string(bytes));
  CheckShowable(preview);
  // Text kept as it came must be what decoding it would have given.
  if (preview.text != quorva::DecodeText(bytes, quorva::DetectTextEncoding(bytes)).text)
    __builtin_trap();
  for (const TextEncoding encoding :
       {TextEncoding::kUtf8, TextEncoding::kUtf8Bom, TextEncoding::kUtf16Le, TextEncoding::kUtf16Be,
        TextEncoding::kShiftJis, TextEncoding::kEucJp, TextEncoding::kIso2022Jp})
    CheckShowable(quorva::DecodeText(bytes, encoding));
  const std::string name = quorva::ReadableName(bytes);
  if (name != bytes && !ValidUtf8(name)) __builtin_trap();
  return 0;
}
