#include "browser/core/text_decoding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace quorva {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr std::array<std::uint16_t, 60 * 189> kCp932Table = {
#include "browser/core/cp932_table.inc"
};

// Appends one code point as UTF-8; line ends and NUL are handled by the caller.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Collects decoded characters, turning CR LF and lone CR into LF and NUL
// into a visible replacement (a text box would end the text there). A line
// longer than kLongestPreviewLine characters is broken there.
class TextSink {
 public:
  explicit TextSink(std::size_t expected) { out_.reserve(expected); }
  void Put(char32_t c) {
    if (pendingCr_) {
      pendingCr_ = false;
      NewLine();
      if (c == U'\n') return;
    }
    if (c == U'\r') {
      pendingCr_ = true;
    } else if (c == U'\n') {
      NewLine();
    } else {
      if (column_ == kLongestPreviewLine) NewLine();
      AppendUtf8(out_, c == 0 ? kReplacement : c);
      ++column_;
    }
  }
  std::string Take() {
    if (pendingCr_) out_ += '\n';
    return std::move(out_);
  }

 private:
  void NewLine() {
    out_ += '\n';
    column_ = 0;
  }

  std::string out_;
  std::size_t column_ = 0;
  bool pendingCr_ = false;
};

std::uint8_t Byte(std::string_view s, std::size_t i) {
  return static_cast<std::uint8_t>(s[i]);
}

// Length of the UTF-8 sequence at i, 0 when it is not one, or the remaining
// length when the text ends inside a sequence that was valid so far.
struct Utf8Step {
  std::size_t length;
  char32_t value;
  bool truncated;
};

Utf8Step NextUtf8(std::string_view s, std::size_t i) {
  const std::uint8_t b = Byte(s, i);
  if (b < 0x80) return {1, b, false};
  std::size_t n;
  char32_t value;
  char32_t min;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2, value = b & 0x1F, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3, value = b & 0x0F, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4, value = b & 0x07, min = 0x10000;
  } else {
    return {0, 0, false};
  }
  for (std::size_t k = 1; k < n; ++k) {
    if (i + k >= s.size()) return {s.size() - i, 0, true};
    const std::uint8_t t = Byte(s, i + k);
    if ((t & 0xC0) != 0x80) return {0, 0, false};
    value = (value << 6) | (t & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {0, 0, false};
  return {n, value, false};
}

// Whole-text validity: a sequence cut off at the very end still counts as
// valid, since a preview may stop in the middle of a character.
bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Step step = NextUtf8(s, i);
    if (step.length == 0) return false;
    i += step.length;
  }
  return true;
}

std::string DecodeUtf8(std::string_view s) {
  TextSink sink(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Step step = NextUtf8(s, i);
    if (step.truncated) break;
    if (step.length == 0) {
      sink.Put(kReplacement);
      ++i;
    } else {
      sink.Put(step.value);
      i += step.length;
    }
  }
  return sink.Take();
}

bool IsCp932Lead(std::uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

char32_t Cp932Pair(std::uint8_t lead, std::uint8_t trail) {
  if (trail < 0x40 || trail > 0xFC) return 0;
  const std::size_t row = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 31u;
  return kCp932Table[row * 189 + (trail - 0x40u)];
}

// The characters of a CP932 text, or nothing when a byte does not fit.
std::optional<std::string> DecodeCp932(std::string_view s) {
  TextSink sink(s.size() + s.size() / 2);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::uint8_t b = Byte(s, i);
    if (b < 0x80) {
      sink.Put(b);
    } else if (b >= 0xA1 && b <= 0xDF) {
      sink.Put(0xFF61 + (b - 0xA1u));  // half-width katakana
    } else if (IsCp932Lead(b)) {
      if (i + 1 == s.size()) break;  // cut off at the end
      const char32_t c = Cp932Pair(b, Byte(s, ++i));
      if (c == 0) return std::nullopt;
      sink.Put(c);
    } else {
      return std::nullopt;
    }
  }
  return sink.Take();
}

std::string DecodeUtf16(std::string_view s, bool bigEndian) {
  TextSink sink(s.size());
  auto unit = [&](std::size_t i) -> char32_t {
    return bigEndian ? (Byte(s, i) << 8 | Byte(s, i + 1)) : (Byte(s, i + 1) << 8 | Byte(s, i));
  };
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 3 >= s.size()) break;  // cut off at the end
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        sink.Put(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
      sink.Put(kReplacement);
    } else {
      sink.Put(u >= 0xDC00 && u <= 0xDFFF ? kReplacement : u);
    }
  }
  return sink.Take();
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string DecodeTextPreview(std::string_view bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) return DecodeUtf8(bytes.substr(3));
  if (StartsWith(bytes, "\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
  if (StartsWith(bytes, "\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
  if (IsUtf8(bytes)) return DecodeUtf8(bytes);
  if (auto text = DecodeCp932(bytes)) return std::move(*text);
  return DecodeUtf8(bytes);
}

}  // namespace quorva
