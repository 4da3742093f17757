#include "browser/text/text_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quorva {
namespace {

// The lines one byte at a time, as a text box breaks them.
std::vector<LineSpan> LinesOneByOne(std::string_view text) {
  const std::string_view breaks[] = {"\n", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xEF\xB7\x90",
                                     "\xEF\xB7\x91"};
  std::vector<LineSpan> lines;
  std::size_t begin = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    for (const std::string_view mark : breaks)
      if (text.substr(at).starts_with(mark)) length = mark.size();
    if (length == 0) {
      ++at;
      continue;
    }
    lines.push_back({std::uint32_t(begin), std::uint32_t(at)});
    begin = at += length;
  }
  lines.push_back({std::uint32_t(begin), std::uint32_t(text.size())});
  return lines;
}

std::vector<LineSpan> Found(std::string_view text) {
  std::vector<LineSpan> lines;
  FindLines(text, lines);
  return lines;
}

TEST(FindLines, BreaksAsATextBoxDoes) {
  for (const std::string_view text :
       {"", "\n", "one", "a\nb\n", "\xE2\x80\xA8", "x\xE2\x80\xA9y\xEF\xB7\x90z\xEF\xB7\x91",
        // Look-alikes that are no break, and a break cut off at the end.
        "\xE2\x80\xA7\xE2\x81\xA8\xEF\xB7\x92 ‥ ·\xE2\x80"}) {
    EXPECT_TRUE(Found(text) == LinesOneByOne(text)) << text;
  }
}

// A long text is looked through in pieces on several processors, and the
// next text's lines are found into what the last one left.
TEST(FindLines, LongTextsBreakAsOneByOne) {
  const std::string parts[] = {"\n",           "\n\n",      "日本語、「かな」。", "\xE2\x80\xA8",
                               "\xEF\xB7\x91", "…“quoted”", std::string(300, 'a')};
  std::mt19937 random(3);
  std::vector<LineSpan> lines;
  for (const std::size_t size : {std::size_t{5} << 19, std::size_t{3} << 19, std::size_t{10}}) {
    std::string text;
    while (text.size() < size) text += parts[random() % std::size(parts)];
    FindLines(text, lines);
    EXPECT_TRUE(lines == LinesOneByOne(text)) << size;
  }
}

}  // namespace
}  // namespace quorva
