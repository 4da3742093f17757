/*
 * Decodes the bytes of a text file into one UTF-8 string. DecodeTextPreview detects the encoding
 * and hands the same bytes to DecodeText, which picks one of three decoders: a template over step
 * functions, a reader that remembers the current character set, or a loop over 16-bit units. Each
 * decoder fills its own TextSink and returns what that gathered. Input that does not fit becomes
 * U+FFFD, and a character cut off by the end is left out.
 */
#include "browser/core/text_decoding.h"

#include <cstddef>
#include <cstdint>

#include "browser/core/text_codes.h"
#include "browser/core/text_detection.h"
#include "browser/core/text_sink.h"

namespace quorva {
namespace {

using Bytes = const std::uint8_t*;

Bytes Begin(std::string_view s) { return reinterpret_cast<Bytes>(s.data()); }

// Any of the byte-to-character encodings, one character at a time, with
// plain ASCII copied in runs.
template <CodeStep (*Next)(Bytes, Bytes)>
std::string DecodeSteps(std::string_view s) {
  TextSink sink(s.size());
  const Bytes end = Begin(s) + s.size();
  for (Bytes p = Begin(s); p != end;) {
    // Bytes below 0x80 never reach Next. Those that kPlainAscii leaves out go through Put one at a
    // time.
    if (*p < 0x80) {
      if (kPlainAscii[*p]) {
        const Bytes run = PlainEnd(p, end);
        sink.PutPlain(p, static_cast<std::size_t>(run - p));
        p = run;
      } else {
        sink.Put(*p++);
      }
      continue;
    }
    const CodeStep step = Next(p, end);
    if (step.kind == StepKind::kCut) break;  // a preview may stop inside a character
    // One U+FFFD stands for the whole bad step. Next must give it a length of at least one, or the
    // loop would never advance.
    if (step.kind == StepKind::kBad) {
      sink.PutWide(kReplacement);
    } else if constexpr (Next == NextUtf8) {
      sink.PutWideUtf8(p, step.length);  // already UTF-8
    } else {
      sink.PutWide(step.value);
    }
    p += step.length;
  }
  return sink.Take();
}

// ISO-2022-JP: 7-bit bytes whose meaning the last escape sequence sets.
// JIS-Roman is read as ASCII, as Shift-JIS is: backslashes in paths stay.
class Iso2022Reader {
 public:
  explicit Iso2022Reader(std::string_view s) : p_(Begin(s)), end_(p_ + s.size()), sink_(s.size()) {}

  std::string Decode() {
    // The set lasts until the next known escape, across line breaks too. Controls are tested
    // before the set, so a newline amid double-byte text stays a newline.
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
        // 0x21 to 0x5F map to U+FF61 to U+FF9F: 0x31 gives 0xFF61 + 0x10 = U+FF71.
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
    static constexpr Known kKnown[] = {{"\x1B(B", Set::kAscii},     {"\x1B(J", Set::kAscii},
                                       {"\x1B(I", Set::kKana},      {"\x1B$@", Set::kJisX0208},
                                       {"\x1B$B", Set::kJisX0208},  {"\x1B$(B", Set::kJisX0208},
                                       {"\x1B$(D", Set::kJisX0212}};
    const std::string_view rest(reinterpret_cast<const char*>(p_), end_ - p_);
    // No sequence is a prefix of another, so their order does not matter.
    for (const Known& known : kKnown) {
      if (rest.starts_with(known.sequence)) {
        set_ = known.set;
        p_ += known.sequence.size();
        return;
      }
    }
    sink_.Put(0x1B);  // some other escape, as the other decoders show it
    // Only the escape byte is consumed; what follows is read in the current set.
    ++p_;
  }

  // False when the text ends after the first byte.
  bool DoubleByte() {
    if (p_ + 1 == end_) return false;
    const std::uint8_t t = p_[1];
    if (t <= 0x20 || t >= 0x7F) {
      sink_.Put(kReplacement);
      // The second byte stays unread, so an escape or line break there keeps its meaning.
      ++p_;
      return true;
    }
    // Both bytes are 0x21 to 0x7E here, so each index is 0 to 93: 0x24 0x22 is row 3, cell 1.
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

std::string DecodeUtf16(std::string_view s, bool bigEndian) {
  TextSink sink(s.size());
  const Bytes b = Begin(s);
  auto unit = [&](std::size_t i) -> char32_t {
    return bigEndian ? (b[i] << 8 | b[i + 1]) : (b[i + 1] << 8 | b[i]);
  };
  // An odd last byte is ignored.
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 3 >= s.size()) break;  // cut off at the end
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; the extra step skips the low
        // half.
        sink.Put(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
      // Only the unpaired high half is replaced; the next unit is then read for itself.
      sink.Put(kReplacement);
    } else {
      sink.Put(u >= 0xDC00 && u <= 0xDFFF ? kReplacement : u);
    }
  }
  return sink.Take();
}

// Bytes that lack the mark come back whole, so an encoding may be named for unmarked text.
std::string_view WithoutMark(std::string_view bytes, std::string_view mark) {
  return bytes.starts_with(mark) ? bytes.substr(mark.size()) : bytes;
}

}  // namespace

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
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
      // Goes on to the UTF-8 return below, which removes no mark.
      break;
  }
  return DecodeSteps<NextUtf8>(bytes);
}

std::string DecodeTextPreview(std::string_view bytes) {
  return DecodeText(bytes, DetectTextEncoding(bytes));
}

}  // namespace quorva
