#include "help/core/text_wrap.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quorva::help {

bool NeverBeginsLine(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"、。，．）」』！？"
      U"ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
      U"ｧｨｩｪｫｬｭｮｯｰﾞﾟ";
  return kMarks.find(c) != std::u32string_view::npos;
}

namespace {

// The width of the blanks from `from` to the end of their run.
double RunWidth(const std::vector<WrapItem>& items, std::size_t from) {
  double width = 0;
  for (std::size_t i = from; i < items.size() && items[i].blank; ++i) width += items[i].advance;
  return width;
}

bool IsDrawnOver(const std::vector<DrawnOver>& over, int line, double left, double right) {
  return std::any_of(over.begin(), over.end(), [&](const DrawnOver& d) {
    return d.line == line && d.left < right && d.right > left;
  });
}

// Where the line breaks when the blank at `at`, of the run from
// `blankStart`, passes the end of the line: the first item of the next line,
// or nothing for a line filler, which ends the line there.
std::optional<std::size_t> BreakInBlanks(const std::vector<WrapItem>& items, double width,
                                         const std::vector<DrawnOver>& over, int line,
                                         std::size_t lineStart, std::size_t blankStart,
                                         std::size_t at) {
  const double run = RunWidth(items, blankStart);
  if (blankStart > lineStart && run <= width && IsDrawnOver(over, line + 1, 0, run))
    return blankStart;
  if (IsDrawnOver(over, line + 1, 0, RunWidth(items, at))) return at;
  return std::nullopt;
}

}  // namespace

std::vector<WrapPlace> WrapText(const std::vector<WrapItem>& items, double width,
                                BlankRuns blanks, const std::vector<DrawnOver>& over) {
  std::vector<WrapPlace> placed(items.size());
  int line = 0;
  double x = 0;
  std::size_t lineStart = 0, runStart = 0, blankStart = 0;
  // A line filler reached the end of the line: its other blanks stay there,
  // and whatever follows them begins the next line.
  bool atLineEnd = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const WrapItem& item = items[i];
    if (atLineEnd && !item.blank) {
      atLineEnd = false;
      if (!item.newline) {
        ++line;
        x = 0;
        lineStart = i;
      }
    }
    const bool continuesRun = i > 0 && item.joinsPrevious;
    if (!continuesRun) runStart = i;
    if (item.blank && (i == 0 || !items[i - 1].blank)) blankStart = i;
    if (!atLineEnd && i > lineStart && x + item.advance > width) {
      // A run that began on the full line moves down whole.
      std::optional<std::size_t> from = continuesRun && runStart > lineStart ? runStart : i;
      if (item.blank && blanks == BlankRuns::EndTheirLine)
        from = BreakInBlanks(items, width, over, line, lineStart, blankStart, i);
      atLineEnd = !from;
      if (from) {
        ++line;
        x = 0;
        lineStart = *from;
        for (std::size_t j = lineStart; j < i; ++j) {
          placed[j] = {line, x};
          x += items[j].advance;
        }
      }
    }
    placed[i] = {line, x};
    if (!atLineEnd) x += item.advance;
    if (item.newline) {
      ++line;
      x = 0;
      lineStart = i + 1;
    }
  }
  return placed;
}

}  // namespace quorva::help
