#include "browser/text/text_detection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "browser/text/byte_scan.h"
#include "browser/text/text_codes.h"

namespace quorva {
namespace {

// How much of the text after its first non-ASCII byte the guess reads:
// plenty to tell the encodings apart, and a 4 MiB preview is not read
// three more times.
constexpr std::size_t kSampleSize = std::size_t{64} << 10;

// A bad byte outweighs a line of good characters: broken text is still
// read in the encoding it was written in, but a chance fit is not.
constexpr long kBadWeight = 32;

struct Reading {
  long bad = 0;
  long likeness = 0;     // how much the characters look like Japanese text
  bool telling = false;  // some character that random bytes rarely form
  long Net() const { return likeness - kBadWeight * bad; }
  bool LooksJapanese() const { return telling && Net() > 0; }
};

bool IsAsciiLetter(std::uint8_t b) {
  return (b | 0x20) >= 'a' && (b | 0x20) <= 'z';
}

// Half-width katakana that take the voiced marks 0xDE and 0xDF.
bool TakesVoicedMark(std::uint8_t b) {
  return b == 0xB3 || (b >= 0xB6 && b <= 0xC4) || (b >= 0xCA && b <= 0xCE);
}

// A voiced mark, a small kana or the long-vowel mark right after a
// half-width kana that can carry it: what such text is full of.
bool FollowsItsKana(std::uint8_t before, std::uint8_t b) {
  if (b >= 0xDE) return TakesVoicedMark(before);
  return (b == 0xB0 || (b >= 0xA7 && b <= 0xAF)) && before >= 0xB1 && before <= 0xDD;
}

// What a lone half-width katakana of Shift-JIS weighs.
constexpr long kLoneHalfWidth = 3;

// How much one half-width katakana speaks for its encoding. In Shift-JIS a
// lone byte counts less than half a common kanji, since two of them may be
// one kanji of EUC-JP, unless it follows its kana. In EUC-JP the 0x8E
// before each is itself a mark of that encoding. Next to a Latin letter it
// counts nothing: that is where accented Latin-1 letters fall.
long HalfWidthWeight(const CodeStep& step, const std::uint8_t* p, const std::uint8_t* begin,
                     const std::uint8_t* end) {
  if ((p != begin && IsAsciiLetter(p[-1])) ||
      (p + step.length != end && IsAsciiLetter(p[step.length])))
    return 0;
  if (step.length == 2) return 12;
  return p != begin && FollowsItsKana(p[-1], *p) ? 11 : kLoneHalfWidth;
}

bool IsHalfWidthByte(std::uint8_t b) {
  return b >= 0xA1 && b <= 0xDF;
}

// An EUC-JP kanji of two bytes that Shift-JIS reads as two half-width
// katakana: "ｶﾀｶﾅ" is also two kanji. Such a kanji weighs what the two kana
// weigh, so that it speaks for neither encoding and a text of nothing else
// stays the tie that Shift-JIS wins.
long CommonKanjiWeight(const CodeStep& step, const std::uint8_t* p) {
  if (step.length == 2 && IsHalfWidthByte(p[0]) && IsHalfWidthByte(p[1])) return 2 * kLoneHalfWidth;
  return 8;
}

// Weights are per character and roughly per byte: kana and punctuation
// count most, then common kanji, then the rarer kanji.
void Weigh(const CodeStep& step, const std::uint8_t* p, const std::uint8_t* begin,
           const std::uint8_t* end, Reading& r) {
  const char32_t c = step.value;
  long weight = 0;
  if ((c >= 0x3041 && c <= 0x30FF) || (c >= 0x3000 && c <= 0x3002) ||
      (c >= 0x300C && c <= 0x300F)) {
    weight = 16;
  } else if (c >= 0xFF01 && c <= 0xFF5E) {
    weight = 8;
  } else if (c >= 0xFF61 && c <= 0xFF9F) {
    weight = HalfWidthWeight(step, p, begin, end);
  } else if (step.jisRow >= 16 && step.jisRow <= 47) {  // the common kanji
    weight = CommonKanjiWeight(step, p);
  } else if (step.jisRow >= 48 && step.jisRow <= 84) {
    r.likeness += 4;  // the rarer kanji: telling nothing by themselves
    return;
  }
  r.likeness += weight;
  r.telling = r.telling || weight > 0;
}

// A character cut off by the end of the text costs a little: a file may end
// inside one, but in the wrong encoding that is where an odd byte falls.
constexpr long kCutWeight = 4;

// The characters from from to end; begin is where the text starts and
// whole tells whether it ends at end too.
template <CodeStep (*Next)(const std::uint8_t*, const std::uint8_t*)>
Reading Read(const std::uint8_t* begin, const std::uint8_t* from, const std::uint8_t* end,
             bool whole) {
  Reading r;
  for (const std::uint8_t* p = FirstHighByte(from, end); p != end; p = FirstHighByte(p, end)) {
    const CodeStep step = Next(p, end);
    if (step.kind == StepKind::kCut) {
      if (whole) r.likeness -= kCutWeight;
      break;
    }
    if (step.kind == StepKind::kBad) {
      ++r.bad;
    } else {
      Weigh(step, p, begin, end, r);
    }
    p += step.length;
  }
  return r;
}

struct Utf8Reading {
  long bad = 0;
  long multiByte = 0;  // valid sequences of two bytes or more
  // Random bytes seldom form a valid sequence: text that is mostly those
  // is UTF-8 with a few broken bytes.
  bool MostlyValid() const { return multiByte >= 4 * bad; }
};

Utf8Reading ReadUtf8(const std::uint8_t* p, const std::uint8_t* end) {
  Utf8Reading r;
  for (p = FirstHighByte(p, end); p != end; p = FirstHighByte(p, end)) {
    const CodeStep step = NextUtf8(p, end);
    if (step.kind == StepKind::kCut) break;
    ++(step.kind == StepKind::kBad ? r.bad : r.multiByte);
    p += step.length;
  }
  return r;
}

// An escape into a Japanese set; the ones back to ASCII prove nothing, as
// terminal output in logs is full of them.
bool HasIso2022Escape(std::string_view bytes) {
  for (std::size_t at = bytes.find('\x1B'); at != std::string_view::npos;
       at = bytes.find('\x1B', at + 1)) {
    const std::string_view escape = bytes.substr(at + 1, 3);
    for (const std::string_view known : {"$B", "$@", "(I", "$(D"})
      if (escape.starts_with(known)) return true;
  }
  return false;
}

}  // namespace

TextEncoding DetectTextEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return TextEncoding::kUtf8Bom;
  if (bytes.starts_with(kUtf16LeMark)) return TextEncoding::kUtf16Le;
  if (bytes.starts_with(kUtf16BeMark)) return TextEncoding::kUtf16Be;
  const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto* end = begin + bytes.size();
  const auto* high = FirstHighByte(begin, end);
  if (high == end) return HasIso2022Escape(bytes) ? TextEncoding::kIso2022Jp : TextEncoding::kUtf8;
  // A character cut by the end of the sample counts as neither good nor bad.
  const auto* sampleEnd = high + std::min<std::size_t>(kSampleSize, end - high);
  const Utf8Reading utf8 = ReadUtf8(high, sampleEnd);
  if (utf8.MostlyValid()) return TextEncoding::kUtf8;
  const bool whole = sampleEnd == end;
  const Reading shiftJis = Read<NextShiftJis>(begin, high, sampleEnd, whole);
  const Reading eucJp = Read<NextEucJp>(begin, high, sampleEnd, whole);
  // A tie goes to Shift-JIS, the commoner of the two on disks we meet.
  const bool euc = eucJp.Net() > shiftJis.Net();
  const Reading& best = euc ? eucJp : shiftJis;
  if (best.bad >= utf8.bad || !best.LooksJapanese()) return TextEncoding::kUtf8;
  return euc ? TextEncoding::kEucJp : TextEncoding::kShiftJis;
}

}  // namespace quorva
