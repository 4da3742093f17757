/*
 * Checks how WrapText spreads measured characters over lines, with strings of toy characters whose
 * widths can be added up by hand. Items turns such a string into wrap items, and Lines wraps them
 * and writes each item's line number as a digit, so an expected layout is a string as long as its
 * text. One table covers ordinary breaking, another covers long blank runs and what is drawn over
 * them. The remaining tests check x positions and the characters that NeverBeginsLine refuses at a
 * line's start.
 */
#include "help/core/text_wrap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quorva::help {
namespace {

// A text in a toy script: 'J' a wide character (10), 'a' a Latin letter (5)
// that joins a letter before it, ',' a closing mark (5), '_' a blank (3), '/'
// a line end, and '-' a blank (3) whose runs are fillers or gaps.
std::vector<WrapItem> Items(const std::string& text) {
  std::vector<WrapItem> items;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == 'J') items.push_back({10});
    // A run's first letter is not joined, so it may begin a line. In JJaaaa at width 35 three
    // letters fit (20 + 15) but the fourth does not, and the whole run moves down.
    if (c == 'a') items.push_back({5, i > 0 && text[i - 1] == 'a'});
    if (c == ',') items.push_back({5, true});
    if (c == '_') items.push_back({3});
    if (c == '/') items.push_back({0, false, true});
    if (c == '-') items.push_back({3, false, false, true});
  }
  return items;
}

// Each character's line as a string of digits.
std::string Lines(const std::string& text, double width, BlankRuns blanks = BlankRuns::EndTheirLine,
                  const std::vector<DrawnOver>& over = {}) {
  std::string lines;
  for (const WrapPlace& p : WrapText(Items(text), width, blanks, over)) lines += char('0' + p.line);
  return lines;
}

TEST(TextWrap, BreaksAsTheLabelsDo) {
  const struct {
    const char* name;
    const char* text;
    double width;
    const char* lines;
  } cases[] = {
      {"wide characters break anywhere", "JJJJJ", 30, "00011"},
      {"a character that just fits stays", "JJJ", 20, "001"},
      {"blanks flow onto the next line", "J______J", 20, "00001111"},
      {"a Latin run moves down whole", "JJaaaa", 35, "001111"},
      {"a run longer than a line breaks inside", "aaaaaaaaa", 20, "000011112"},
      {"a run at the line start is not moved", "aaaaaJ", 20, "000011"},
      {"a closing mark takes the character before it down", "JJJ,", 30, "0011"},
      {"a closing mark after a Latin word takes the word down", "Jaa,", 20, "0111"},
      {"a line end starts a new line", "J/J", 100, "001"},
      {"a first character wider than the line keeps its line", "JJ", 5, "01"},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.name;
}

TEST(TextWrap, AFillerEndsItsLineAndAGapKeepsRoomForWhatIsDrawnOnIt) {
  const std::vector<DrawnOver> onLine1 = {{1, 0, 8}};
  const struct {
    const char* name;
    const char* text;
    std::vector<DrawnOver> over;
    BlankRuns blanks;
    const char* lines;
  } cases[] = {
      {"a filler longer than its line's rest ends it", "JJ--------J", {}, BlankRuns::EndTheirLine,
       "00000000001"},
      {"a filler longer than a whole line blanks no line", "J--------------J", {},
       BlankRuns::EndTheirLine, "0000000000000001"},
      {"a line end after a filler starts no further line", "J-----/J", {}, BlankRuns::EndTheirLine,
       "00000001"},
      {"a gap under a word on the next line moves down whole", "JJ---J", onLine1,
       BlankRuns::EndTheirLine, "001111"},
      {"a gap longer than a line flows on", "J--------J", onLine1, BlankRuns::EndTheirLine,
       "0000111112"},
      {"an overlay's blanks flow", "JJ--------J", {}, BlankRuns::Flow, "00111111222"},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text, 20, c.blanks, c.over), c.lines) << c.name;
  // After a filler the next text starts at the left edge.
  EXPECT_EQ(WrapText(Items("JJ--------J"), 20).back().x, 0);
}

TEST(TextWrap, EachLineStartsAtTheLeftEdge) {
  const std::vector<WrapPlace> placed = WrapText(Items("JJaaaa"), 35);
  EXPECT_EQ(placed[1].x, 10);
  EXPECT_EQ(placed[2].x, 0);
  EXPECT_EQ(placed[5].x, 15);
  const std::vector<WrapPlace> flowed = WrapText(Items("J______J"), 20);
  EXPECT_EQ(flowed[3].x, 16);  // the third blank still fits: 10 + 3 + 3 + 3 = 19
  EXPECT_EQ(flowed[4].x, 0);
}

TEST(TextWrap, MarksSmallKanaAndTheLongVowelNeverBeginALine) {
  for (char32_t c : std::u32string_view(
           U"、。，．）」』！？ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶｧｨｩｪｫｬｭｮｯｰﾞﾟ"))
    EXPECT_TRUE(NeverBeginsLine(c)) << std::uint32_t(c);
  // The full-size partners of the small kana and the opening brackets must stay free to begin a
  // line.
  for (char32_t c : std::u32string_view(U"あいかつやわアカツヤワｱｶﾂﾔﾜ漢aA1 （「"))
    EXPECT_FALSE(NeverBeginsLine(c)) << std::uint32_t(c);
}

}  // namespace
}  // namespace quorva::help
