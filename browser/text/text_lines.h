#pragma once
// Where the lines of a UTF-8 text begin and end, as a text box breaks them:
// at line feeds, and at the line and paragraph separators and the two marks
// a text box keeps for frames. A preview's decoder notes its lines as it
// writes them, so the window shows up to 4 MiB without looking through it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// The line separator, which ends a line without showing a break.
inline constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";

// Whether c is one of the breaks other than the line feed: U+2028, U+2029,
// U+FDD0 or U+FDD1, each three bytes in UTF-8.
constexpr bool IsRareBreak(char32_t c) {
  return (c | 1) == 0x2029 || (c | 1) == 0xFDD1;
}

// The same of the three UTF-8 bytes at p.
inline bool IsRareBreakAt(const unsigned char* p) {
  return (p[0] == 0xE2 && p[1] == 0x80 && (p[2] | 1) == 0xA9) ||
         (p[0] == 0xEF && p[1] == 0xB7 && (p[2] | 1) == 0x91);
}

// The room taken for the lines of a text, a line for so many bytes: short
// for a log's lines, so that the list seldom grows as it is written.
inline constexpr std::size_t kBytesALine = 32;

struct LineSpan {
  std::uint32_t begin;
  std::uint32_t end;  // before the line break
  friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// A text and every line of it in order; an empty text has one empty line.
struct LinedText {
  std::string text;
  std::vector<LineSpan> lines;
};

// Every line of text into lines.
void FindLines(std::string_view text, std::vector<LineSpan>& lines);

// text with its lines found, in a kept buffer.
LinedText WithLines(std::string text);

}  // namespace quorva
