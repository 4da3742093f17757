#pragma once
// Where the lines of a UTF-8 text begin and end, as a text box breaks them:
// at line feeds, and at the line and paragraph separators and the two marks
// a text box keeps for frames. Plain C++: the view indexes every text it is
// given, up to 4 MiB on a click.

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorva::ui {

// The line separator, which ends a line without showing a break.
inline constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";

struct LineSpan {
  std::uint32_t begin;
  std::uint32_t end;  // before the line break
  friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// The lines of the texts it is given, one text at a time. It keeps its
// memory for the next text: a text of 4 MiB has some hundred thousand
// lines, and fresh memory for them costs page faults on every click.
class LineIndex {
 public:
  // Every line of text in order, found in pieces on several processors; an
  // empty text has one empty line.
  void Index(std::string_view text);
  const std::vector<LineSpan>& Lines() const { return lines_; }

 private:
  std::vector<LineSpan> lines_;
  std::vector<std::vector<LineSpan>> pieceLines_;
};

}  // namespace quorva::ui
