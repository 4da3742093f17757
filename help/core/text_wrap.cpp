/*
 * Places characters on lines in one pass, going back only to carry a run down to the next line.
 */
#include "help/core/text_wrap.h"

#include <cstddef>
#include <string_view>

namespace quorva::help {

bool NeverBeginsLine(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"、。，．）」』！？"
      U"ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
      U"ｧｨｩｪｫｬｭｮｯｰﾞﾟ";
  return kMarks.find(c) != std::u32string_view::npos;
}

std::vector<WrapPlace> WrapText(const std::vector<WrapItem>& items, double width) {
  std::vector<WrapPlace> placed(items.size());
  int line = 0;
  double x = 0;
  std::size_t lineStart = 0, runStart = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool continuesRun = i > 0 && items[i].joinsPrevious;
    if (!continuesRun) runStart = i;
    if (i > lineStart && x + items[i].advance > width) {
      ++line;
      x = 0;
      // A run that began on the full line moves down whole.
      lineStart = continuesRun && runStart > lineStart ? runStart : i;
      for (std::size_t j = lineStart; j < i; ++j) {
        placed[j] = {line, x};
        x += items[j].advance;
      }
    }
    placed[i] = {line, x};
    x += items[i].advance;
    if (items[i].newline) {
      ++line;
      x = 0;
      lineStart = i + 1;
    }
  }
  return placed;
}

}  // namespace quorva::help
