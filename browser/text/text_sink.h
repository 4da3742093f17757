#pragma once
// Collects a preview's decoded characters as UTF-8, turning CR LF and lone
// CR into LF and NUL into a visible replacement (a text box would end the
// text there). A line longer than kLongestPreviewLine characters is broken
// there. Runs of plain ASCII are copied in one go: most of a log is ASCII,
// and a 4 MiB prefix is decoded on every click. Notes where each line
// begins and ends as it writes the breaks.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "browser/text/byte_scan.h"
#include "browser/text/text_buffers.h"
#include "browser/text/text_codes.h"
#include "browser/text/text_decoding.h"
#include "browser/text/text_lines.h"

namespace quorva {

// Bytes copied as they are: ASCII other than NUL, CR, LF and ESC (the
// ISO-2022-JP decoder has its own use for ESC).
inline constexpr std::array<bool, 256> kPlainAscii = [] {
  std::array<bool, 256> plain{};
  for (int b = 1; b < 0x80; ++b) plain[b] = b != '\r' && b != '\n' && b != 0x1B;
  return plain;
}();

// The bytes of word that kPlainAscii does not let through, flagged by their
// high bits; the lowest flag is true, those above it may be false.
constexpr std::uint64_t PlainRunEnds(std::uint64_t word) {
  return (word & kEveryHighBit) | HasZeroByte(word) | HasByte(word, '\r') | HasByte(word, '\n') |
         HasByte(word, 0x1B);
}

// The end of the run of plain ASCII bytes that starts at p, eight bytes at
// a time.
inline const std::uint8_t* PlainEnd(const std::uint8_t* p, const std::uint8_t* end) {
  for (; end - p >= 8; p += 8) {
    const std::uint64_t flags = PlainRunEnds(WordAt(p));
    if (flags == 0) continue;
    if constexpr (std::endian::native == std::endian::little)
      return p + std::countr_zero(flags) / 8;
    break;
  }
  while (p != end && kPlainAscii[*p]) ++p;
  return p;
}

class TextSink {
 public:
  // Room for a typical text of size input bytes; it grows if needed.
  explicit TextSink(std::size_t size)
      : out_(TakeTextBuffer(size + size / 2 + 16)),
        lines_(TakeLineBuffer(size / kBytesALine)),
        most_(3 * size + size / kLongestPreviewLine + 4 * kLongestPreviewLine + 16) {}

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
      if (column_ == kLongestPreviewLine) BreakLongLine();
      if (IsRareBreak(c)) NoteRareBreak();
      Room(4);
      used_ = static_cast<std::size_t>(EncodeUtf8(c == 0 ? kReplacement : c, out_.data() + used_) -
                                       out_.data());
      ++column_;
    }
  }

  // A character from U+0080 up: no line end, no NUL, so the common case
  // takes one test.
  void PutWide(char32_t c) {
    if (pendingCr_ || column_ == kLongestPreviewLine) [[unlikely]]
      EndLineFirst();
    if (IsRareBreak(c)) NoteRareBreak();
    Room(4);
    used_ = static_cast<std::size_t>(EncodeUtf8(c, out_.data() + used_) - out_.data());
    ++column_;
  }

  // The UTF-8 bytes of one valid character from U+0080 up, as they are.
  void PutWideUtf8(const std::uint8_t* p, std::size_t n) {
    if (pendingCr_ || column_ == kLongestPreviewLine) [[unlikely]]
      EndLineFirst();
    if (n == 3 && IsRareBreakAt(p)) NoteRareBreak();
    Room(4);
    std::memcpy(out_.data() + used_, p, n);
    used_ += n;
    ++column_;
  }

  // Characters from U+0080 up of at most width bytes each, for as long as
  // write takes the bytes at p and the line has room: Japanese text is
  // mostly such runs, written here without the tests Put makes of each
  // character. write(p, at) puts the character's UTF-8 at at, leaving both
  // past it, or returns false for bytes that are something else or a rare
  // break (these go to PutWide or PutWideUtf8, which note it). Returns
  // where the run ends; at p itself when a line must end first, as PutWide
  // ends it.
  template <std::size_t width, class Write>
  const std::uint8_t* PutWideRun(const std::uint8_t* p, const std::uint8_t* end, Write write) {
    if (pendingCr_ || column_ == kLongestPreviewLine) return p;
    const std::size_t most =
        std::min(kLongestPreviewLine - column_, static_cast<std::size_t>(end - p) / width);
    Room(4 * most);
    char* at = out_.data() + used_;
    std::size_t n = 0;
    while (n != most && write(p, at)) ++n;
    used_ = static_cast<std::size_t>(at - out_.data());
    column_ += n;
    return p;
  }

  // Whole lines of plain ASCII and of characters from U+0080 up that write
  // (as for PutWideRun) takes, for as long as they come: most of a log,
  // written without the tests the other calls make of each run. A line of
  // at most kLongestPreviewLine bytes has no more characters than that, so
  // its columns need no count. write must read at most eight bytes and write
  // at most three for each byte it takes. Returns the start of the first
  // line not taken whole, where the other calls go on. Reads eight bytes
  // at a time, so it takes no line that ends in the last eight before end.
  template <class Write>
  const std::uint8_t* PutShortLines(const std::uint8_t* p, const std::uint8_t* end, Write write) {
    if (std::endian::native != std::endian::little || pendingCr_ || column_ != 0 || broken_ ||
        end - p < 8)
      return p;
    const std::uint8_t* const last = end - 8;
    while (true) {
      // The most a line taken writes.
      Room(3 * std::min(kLongestPreviewLine, std::size_t(end - p)) + 16);
      char* at = out_.data() + used_;
      const std::uint8_t* const next = ShortLine(p, last, write, at);
      if (next == nullptr) return p;
      lines_.push_back({std::uint32_t(used_), std::uint32_t(at - 1 - out_.data())});
      used_ = lineBegin_ = std::size_t(at - out_.data());
      p = next;
    }
  }

  // Bytes that kPlainAscii lets through.
  void PutPlain(const std::uint8_t* p, std::size_t n) {
    if (pendingCr_) {
      pendingCr_ = false;
      NewLine();
    }
    while (n != 0) {
      if (column_ == kLongestPreviewLine) BreakLongLine();
      const std::size_t k = std::min(n, kLongestPreviewLine - column_);
      Room(k);
      std::memcpy(out_.data() + used_, p, k);
      used_ += k;
      column_ += k;
      p += k;
      n -= k;
    }
  }

  // The text, ended; once.
  LinedText Take() {
    if (pendingCr_) NewLine();
    lines_.push_back({std::uint32_t(lineBegin_), std::uint32_t(used_)});
    out_.resize(used_);
    return {std::move(out_), std::move(lines_)};
  }

 private:
  // A text that outgrows its first room, as NULs or half-width katakana
  // come out three times as long, grows once to the most its input can
  // make: growing by steps took a fresh buffer on every step and on every
  // click of a sparse file, as the kept ones were all of other sizes.
  void Room(std::size_t n) {
    if (out_.size() - used_ < n) Grow(std::max(used_ + n, most_));
  }

  // Into a buffer of at least size bytes, one kept if there is one.
  void Grow(std::size_t size) {
    std::string larger = TakeTextBuffer(size);
    std::memcpy(larger.data(), out_.data(), used_);
    GiveTextBuffer(std::exchange(out_, std::move(larger)));
  }

  // The line at p and its line feed written at at, leaving at past them;
  // returns the start of the next line. Nothing, with at anywhere, for a
  // line of more than kLongestPreviewLine bytes, one that goes past last, or
  // one with a byte that is neither plain ASCII nor taken by write.
  template <class Write>
  static const std::uint8_t* ShortLine(const std::uint8_t* p, const std::uint8_t* last, Write write,
                                       char*& at) {
    if (p > last) return nullptr;
    const std::uint8_t* const stop =
        std::size_t(last - p) > kLongestPreviewLine ? p + kLongestPreviewLine : last;
    while (p <= stop) {
      const std::uint64_t word = WordAt(p);
      std::memcpy(at, &word, sizeof word);  // the bytes past a run are written over
      const std::uint64_t flags = PlainRunEnds(word);
      if (flags == 0) {
        p += 8;
        at += 8;
        continue;
      }
      const std::size_t plain = std::size_t(std::countr_zero(flags) / 8);
      p += plain;
      at += plain;
      if (p > stop) return nullptr;  // the line may be longer than the longest
      if (*p == '\n') {
        *at++ = '\n';
        return p + 1;
      }
      if (*p < 0x80) return nullptr;  // NUL, CR or ESC
      while (p <= stop && *p >= 0x80)
        if (!write(p, at)) return nullptr;
    }
    return nullptr;
  }

  void EndLineFirst() {
    if (pendingCr_) pendingCr_ = false, NewLine();
    if (column_ == kLongestPreviewLine) BreakLongLine();
  }

  // A rare break is written at used_: it ends the line without a line feed.
  void NoteRareBreak() {
    lines_.push_back({std::uint32_t(lineBegin_), std::uint32_t(used_)});
    lineBegin_ = used_ + 3;
  }

  void NewLine() {
    Room(1);
    lines_.push_back({std::uint32_t(lineBegin_), std::uint32_t(used_)});
    out_[used_++] = '\n';
    lineBegin_ = used_;
    column_ = 0;
    broken_ = false;
  }

  // The rest of a line too long for PutShortLines, which would look
  // through it in vain at every break.
  void BreakLongLine() {
    NewLine();
    broken_ = true;
  }

  std::string out_;
  std::size_t used_ = 0;
  std::vector<LineSpan> lines_;
  std::size_t lineBegin_ = 0;  // where the line being written begins
  std::size_t most_;           // bytes: three a byte of input, the breaks, and any room asked for
  std::size_t column_ = 0;
  bool pendingCr_ = false;
  bool broken_ = false;  // the line was broken, not ended
};

}  // namespace quorva
