#include "browser/text/text_decoding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "browser/text/text_buffers.h"
#include "browser/text/text_codes.h"
#include "browser/text/text_detection.h"
#include "browser/text/text_sink.h"

namespace quorva {
namespace {

using Bytes = const std::uint8_t*;

Bytes Begin(std::string_view s) {
  return reinterpret_cast<Bytes>(s.data());
}

// Writers of the common characters of each encoding, for
// TextSink::PutWideRun, which leaves room for four bytes a character. Each
// steps over its input by a length known before its table is read, so the
// loads of the next characters need not wait for that read.

// A character of PairTable.
bool WritePair(const PairTable& table, Bytes& p, char*& at) {
  const std::uint32_t entry = table[static_cast<std::size_t>(p[0]) << 8 | p[1]];
  if (entry == 0) return false;
  std::memcpy(at, &entry, sizeof entry);
  at += reinterpret_cast<const std::uint8_t*>(&entry)[3];
  p += 2;
  return true;
}

auto ShiftJisWriter() {
  return [&table = ShiftJisPairs()](Bytes& p, char*& at) {
    if (*p >= 0xA1 && *p <= 0xDF) {  // half-width katakana
      at = EncodeUtf8(0xFF61u + (*p++ - 0xA1u), at);
      return true;
    }
    return WritePair(table, p, at);
  };
}

auto EucJpWriter() {
  return [&table = EucJpPairs()](Bytes& p, char*& at) { return WritePair(table, p, at); };
}

// NUL, as the replacement character: a sparse file is millions of them.
bool WriteNulShown(Bytes& p, char*& at) {
  if (*p != 0) return false;
  std::memcpy(at, "\xEF\xBF\xBD", 3);
  at += 3;
  ++p;
  return true;
}

bool WriteThreeByteUtf8(Bytes& p, char*& at) {
  if (!IsThreeByteUtf8(p) || IsRareBreakAt(p)) return false;
  std::memcpy(at, p, 3);
  p += 3;
  at += 3;
  return true;
}

// What a byte of a text that is not all UTF-8 writes as a character of
// its own, as for PairTable: plain ASCII itself, a byte that starts no
// sequence the replacement character; 0 for a byte that is something else.
// A lead byte is also a replacement character unless a continuation byte
// follows it.
using AloneTable = std::array<std::uint32_t, 256>;
constexpr AloneTable kUtf8Alone = [] {
  AloneTable table{};
  for (unsigned b = 0; b < 0x80; ++b) table[b] = kPlainAscii[b] ? b | 1u << 24 : 0;
  for (unsigned b = 0x80; b < 0x100; ++b) table[b] = 0xEF | 0xBF << 8 | 0xBD << 16 | 3u << 24;
  return table;
}();

bool IsUtf8Lead(std::uint8_t b) {
  return b >= 0xC2 && b <= 0xF4;
}

// The common characters of a text that is not all UTF-8, as a binary file
// is: plain ASCII, two- and three-byte characters and the replacement
// character for a byte bad by itself, in one run however they mix. Reads
// the byte after p, and the two after a lead.
auto Utf8CommonWriter() {
  return [](Bytes& p, char*& at) {
    // Tested without a branch between the two: in a binary file either is
    // as likely as not.
    if (IsUtf8Lead(*p) & ((p[1] & 0xC0) == 0x80)) {
      if (*p >= 0xE0) return WriteThreeByteUtf8(p, at);
      std::memcpy(at, p, 2);  // a lead below 0xE0 and a continuation are a character
      at += 2;
      p += 2;
      return true;
    }
    const std::uint32_t entry = kUtf8Alone[*p];
    if (entry == 0) return false;
    std::memcpy(at, &entry, sizeof entry);
    at += entry >> 24;
    ++p;
    return true;
  };
}

// Which encoding a step reads, told by the template's argument: GCC's
// sanitizers make comparing the function pointers no constant expression.
enum class Reads { kUtf8, kShiftJis, kEucJp };
template <CodeStep (*Next)(Bytes, Bytes)>
constexpr Reads kReads = Reads::kUtf8;
template <>
constexpr Reads kReads<NextShiftJis> = Reads::kShiftJis;
template <>
constexpr Reads kReads<NextEucJp> = Reads::kEucJp;

// The writer of the common characters, and the fewest bytes each reads.
template <CodeStep (*Next)(Bytes, Bytes)>
auto CommonWriter() {
  if constexpr (kReads<Next> == Reads::kShiftJis) return ShiftJisWriter();
  if constexpr (kReads<Next> == Reads::kEucJp) return EucJpWriter();
  if constexpr (kReads<Next> == Reads::kUtf8) return Utf8CommonWriter();
}
template <CodeStep (*Next)(Bytes, Bytes)>
constexpr std::size_t kCommonWidth = kReads<Next> == Reads::kUtf8 ? 3 : 2;

// Any of the byte-to-character encodings: plain ASCII and the common
// characters copied in runs, the rest one character at a time.
template <CodeStep (*Next)(Bytes, Bytes)>
void DecodeStepsInto(TextSink& sink, std::string_view s) {
  const auto write = CommonWriter<Next>();
  const Bytes end = Begin(s) + s.size();
  for (Bytes p = Begin(s); p != end;) {
    if (const Bytes lines = sink.PutShortLines(p, end, write); lines != p) {
      p = lines;
      continue;
    }
    if (*p < 0x80) {
      if (kPlainAscii[*p]) {
        const Bytes run = PlainEnd(p, end);
        sink.PutPlain(p, static_cast<std::size_t>(run - p));
        p = run;
      } else if (const Bytes run = sink.PutWideRun<1>(p, end, WriteNulShown); run != p) {
        p = run;
      } else {
        sink.Put(*p++);
      }
      continue;
    }
    if (const Bytes run = sink.PutWideRun<kCommonWidth<Next>>(p, end, write); run != p) {
      p = run;
      continue;
    }
    const CodeStep step = Next(p, end);
    if (step.kind == StepKind::kCut) break;  // a preview may stop inside a character
    if (step.kind == StepKind::kBad) {
      sink.PutWide(kReplacement);
    } else if constexpr (kReads<Next> == Reads::kUtf8) {
      sink.PutWideUtf8(p, step.length);  // already UTF-8
    } else {
      sink.PutWide(step.value);
    }
    p += step.length;
  }
}

template <CodeStep (*Next)(Bytes, Bytes)>
LinedText DecodeSteps(std::string_view s) {
  TextSink sink(s.size());
  DecodeStepsInto<Next>(sink, s);
  return sink.Take();
}

// ISO-2022-JP: 7-bit bytes whose meaning the last escape sequence sets.
// JIS-Roman is read as ASCII, as Shift-JIS is: backslashes in paths stay.
class Iso2022Reader {
 public:
  explicit Iso2022Reader(std::string_view s) : p_(Begin(s)), end_(p_ + s.size()), sink_(s.size()) {}

  LinedText Decode() {
    while (p_ != end_) {
      const std::uint8_t b = *p_;
      if (b == 0x1B) {
        Escape();
      } else if (b >= 0x80) {
        sink_.Put(kReplacement);
        ++p_;
      } else if (b <= 0x20 || b == 0x7F) {
        sink_.Put(b);  // controls and space mean the same in every set
        ++p_;
      } else if (set_ == Set::kAscii) {
        const Bytes run = PlainEnd(p_, end_);
        sink_.PutPlain(p_, static_cast<std::size_t>(run - p_));
        p_ = run;
      } else if (set_ == Set::kKana) {
        sink_.Put(b <= 0x5F ? 0xFF61u + (b - 0x21u) : kReplacement);
        ++p_;
      } else if (!DoubleByte()) {
        break;  // cut inside a character
      }
    }
    return sink_.Take();
  }

 private:
  enum class Set { kAscii, kKana, kJisX0208, kJisX0212 };

  void Escape() {
    struct Known {
      std::string_view sequence;
      Set set;
    };
    static constexpr Known kKnown[] = {{"\x1B(B", Set::kAscii},    {"\x1B(J", Set::kAscii},
                                       {"\x1B(I", Set::kKana},     {"\x1B$@", Set::kJisX0208},
                                       {"\x1B$B", Set::kJisX0208}, {"\x1B$(B", Set::kJisX0208},
                                       {"\x1B$(D", Set::kJisX0212}};
    const std::string_view rest(reinterpret_cast<const char*>(p_), end_ - p_);
    for (const Known& known : kKnown) {
      if (rest.starts_with(known.sequence)) {
        set_ = known.set;
        p_ += known.sequence.size();
        return;
      }
    }
    sink_.Put(0x1B);  // some other escape, as the other decoders show it
    ++p_;
  }

  // False when the text ends after the first byte.
  bool DoubleByte() {
    if (p_ + 1 == end_) return false;
    const std::uint8_t t = p_[1];
    if (t <= 0x20 || t >= 0x7F) {
      sink_.Put(kReplacement);
      ++p_;
      return true;
    }
    const unsigned row = *p_ - 0x21u;
    const unsigned cell = t - 0x21u;
    const char32_t c = set_ == Set::kJisX0208 ? JisChar(row, cell) : JisX0212Char(row, cell);
    sink_.Put(c == 0 ? kReplacement : c);
    p_ += 2;
    return true;
  }

  Bytes p_;
  Bytes end_;
  TextSink sink_;
  Set set_ = Set::kAscii;
};

LinedText DecodeUtf16(std::string_view s, bool bigEndian) {
  TextSink sink(s.size());
  const Bytes b = Begin(s);
  auto unit = [&](std::size_t i) -> char32_t {
    return bigEndian ? (b[i] << 8 | b[i + 1]) : (b[i + 1] << 8 | b[i]);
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

// Whether flags (of eight bytes read as a word) flags no byte of text: a
// word at a time and free of branches, so it is fast whether or not the
// compiler tests more bytes at once. A text of many-byte characters stops
// in its first block.
template <class Flags>
bool NoneFlagged(std::string_view text, Flags flags) {
  constexpr std::size_t kBlock = 4096;
  const Bytes begin = Begin(text);
  const auto blockFlagged = [&](std::size_t at, std::size_t end) {
    std::uint64_t found = 0;
    for (; end - at >= 8; at += 8) found |= flags(WordAt(begin + at));
    std::uint64_t rest = 0x2020202020202020;  // spaces, which no flags flag
    std::memcpy(&rest, begin + at, end - at);
    return (found | flags(rest)) != 0;
  };
  for (std::size_t at = 0; at < text.size(); at += kBlock)
    if (blockFlagged(at, std::min(text.size(), at + kBlock))) return false;
  return true;
}

// Whether no byte needs a look of its own, nor ESC: ASCII that guessing its
// encoding would read as UTF-8. Most logs are such, and need no guess.
bool PlainWithoutEscapes(std::string_view text) {
  return NoneFlagged(text, [](std::uint64_t word) {
    return (word & kEveryHighBit) | HasZeroByte(word) | HasByte(word, '\r') | HasByte(word, 0x1B);
  });
}

// The first line break in [from, to) of text, or npos.
std::size_t BreakIn(std::string_view text, std::size_t from, std::size_t to) {
  const char* at = std::char_traits<char>::find(text.data() + from, to - from, '\n');
  return at ? static_cast<std::size_t>(at - text.data()) : std::string_view::npos;
}

// Whether no line has more bytes than a preview line has characters. The
// line at begin must break within so many bytes; the first break past half
// of that ends it and moves far on, and only when there is none are the
// nearer ones looked at.
bool LinesFitInBytes(std::string_view text) {
  constexpr std::size_t kHalf = kLongestPreviewLine / 2;
  for (std::size_t begin = 0; text.size() - begin > kLongestPreviewLine;) {
    std::size_t at = BreakIn(text, begin + kHalf, begin + kLongestPreviewLine + 1);
    if (at == std::string_view::npos) at = BreakIn(text, begin, begin + kHalf);
    if (at == std::string_view::npos) return false;
    begin = at + 1;
  }
  return true;
}

// What a look through a text found: whether it is valid UTF-8 without NUL
// or CR, and whether a line has more bytes than a preview line has
// characters.
struct Look {
  bool valid = true;
  bool longLines = false;
};

// A look through text. Its lines go into lines as FindLines finds them:
// the look stops at every break anyway.
Look LookAt(std::string_view text, std::vector<LineSpan>& lines) {
  lines.clear();
  lines.reserve(text.size() / kBytesALine);
  Look look;
  const Bytes begin = Begin(text);
  Bytes line = begin, feed = begin;  // where the line and the line after a feed begin
  const auto endLine = [&](Bytes at, std::size_t breakLength) {
    lines.push_back({std::uint32_t(line - begin), std::uint32_t(at - begin)});
    line = at + breakLength;
  };
  const auto endFeedLine = [&](Bytes at) {
    if (std::size_t(at - feed) > kLongestPreviewLine) look.longLines = true;
    feed = at + 1;
  };
  const Bytes end = begin + text.size();
  for (Bytes p = begin; (p = PlainEnd(p, end)) != end;) {
    if (*p == '\n') {
      endLine(p, 1);
      endFeedLine(p++);
    } else if (*p == 0x1B) {
      ++p;
    } else if (end - p >= 3 && IsThreeByteUtf8(p)) {  // Japanese text is full of them
      do {
        if (IsRareBreakAt(p)) endLine(p, 3);
        p += 3;
      } while (end - p >= 3 && IsThreeByteUtf8(p));
    } else {
      const CodeStep step = NextUtf8(p, end);
      if (step.kind != StepKind::kChar || step.value == 0 || step.value == U'\r')
        return {false, false};
      p += step.length;
    }
  }
  endLine(end, 0);
  endFeedLine(end);
  return look;
}

// Whether no line has more characters of valid UTF-8 than a preview line:
// for texts with lines of more bytes than that.
bool LinesFitInCharacters(std::string_view text) {
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    std::size_t characters = 0;
    for (std::size_t i = begin; i != end && characters <= kLongestPreviewLine; ++i)
      characters += (static_cast<std::uint8_t>(text[i]) & 0xC0) != 0x80;
    if (characters > kLongestPreviewLine) return false;
    begin = end + 1;
  }
  return true;
}

std::string_view WithoutMark(std::string_view bytes, std::string_view mark) {
  return bytes.starts_with(mark) ? bytes.substr(mark.size()) : bytes;
}

}  // namespace

LinedText DecodeText(std::string_view bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8Bom:
      return DecodeSteps<NextUtf8>(WithoutMark(bytes, kUtf8Mark));
    case TextEncoding::kUtf16Le:
      return DecodeUtf16(WithoutMark(bytes, kUtf16LeMark), false);
    case TextEncoding::kUtf16Be:
      return DecodeUtf16(WithoutMark(bytes, kUtf16BeMark), true);
    case TextEncoding::kShiftJis:
      return DecodeSteps<NextShiftJis>(bytes);
    case TextEncoding::kEucJp:
      return DecodeSteps<NextEucJp>(bytes);
    case TextEncoding::kIso2022Jp:
      return Iso2022Reader(bytes).Decode();
    case TextEncoding::kUtf8:
      break;
  }
  return DecodeSteps<NextUtf8>(bytes);
}

LinedText DecodeTextPreview(std::string bytes) {
  // Plain ASCII, as most logs are, is UTF-8 and needs no guess.
  const bool plain = PlainWithoutEscapes(bytes);
  if (plain && LinesFitInBytes(bytes)) return WithLines(std::move(bytes));
  const TextEncoding encoding = plain ? TextEncoding::kUtf8 : DetectTextEncoding(bytes);
  if (!plain && encoding == TextEncoding::kUtf8) {
    std::vector<LineSpan> lines = TakeLineBuffer(bytes.size() / kBytesALine);
    const Look look = LookAt(bytes, lines);
    if (look.valid && (!look.longLines || LinesFitInCharacters(bytes)))
      return {std::move(bytes), std::move(lines)};
    GiveLineBuffer(std::move(lines));
  }
  LinedText text = DecodeText(bytes, encoding);
  GiveTextBuffer(std::move(bytes));
  return text;
}

}  // namespace quorva
