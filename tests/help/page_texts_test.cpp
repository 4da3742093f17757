// The fixed texts of the pages and the pop-up boxes: each body's length and
// the place and size of every run of blanks in it (its gaps and line
// fillers), and the overlays made of blanks and their coloured words only.
// The overlays' blank counts follow the font and are checked by the layout
// tests, not here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "help/core/box_texts.h"
#include "help/core/page_table.h"

namespace quorva::help {
namespace {

using Run = std::pair<int, int>;  // start and length, in characters

// A character is one code point of the UTF-8 text.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

std::string Slice(std::string_view text, int from, int count) {
  const std::vector<std::string_view> chars = Characters(text);
  std::string slice;
  for (int i = from; i < from + count && i < int(chars.size()); ++i) slice += chars[i];
  return slice;
}

std::vector<Run> BlankRuns(std::string_view text) {
  const std::vector<std::string_view> chars = Characters(text);
  std::vector<Run> runs;
  for (int i = 0; i < int(chars.size()); ++i) {
    if (chars[i] != " ") continue;
    if (runs.empty() || runs.back().first + runs.back().second != i)
      runs.push_back({i, 1});
    else
      ++runs.back().second;
  }
  return runs;
}

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ') kept += c;
  return kept;
}

struct FixedText {
  const char* name;
  std::string text;
  int length;
  std::vector<Run> blanks;
};

TEST(PageTexts, EachTextHasItsLengthAndItsGapsWhereTheyBelong) {
  const auto body = [](int page) { return std::string(PageTable()[page - 1].body); };
  const FixedText texts[] = {
      {"page 1", body(1), 39, {{0, 3}}},
      {"page 2", body(2), 224, {{0, 3}, {34, 61}, {187, 2}}},
      {"page 3",
       body(3),
       350,
       {{0, 3}, {103, 19}, {129, 16}, {159, 25}, {227, 29}, {259, 17}, {349, 1}}},
      {"page 4", body(4), 235, {{0, 3}, {138, 41}}},
      {"page 5", body(5), 84, {{0, 1}, {15, 11}}},
      {"page 6", body(6), 123, {{0, 2}, {53, 8}, {77, 2}}},
      {"page 7", body(7), 362, {{0, 3}, {63, 16}, {133, 15}, {161, 2}, {233, 104}}},
      {"operating requirements", ReqBoxText(), 83, {{9, 12}, {24, 36}}},
      {"development environment", EnvBoxText(), 103, {{7, 32}, {47, 9}, {63, 11}, {79, 16}}},
  };
  for (const FixedText& t : texts) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(int(Characters(t.text).size()), t.length);
    EXPECT_EQ(BlankRuns(t.text), t.blanks);
  }
  EXPECT_EQ(body(1), "   QuorvaExplorerをダウンロードして頂きありがとうございます。");
  const std::string req = ReqBoxText();
  EXPECT_EQ(Slice(req, 0, 9), "WIN95/NT。");
  EXPECT_EQ(Slice(req, 21, 3), "ただし");
  EXPECT_EQ(Slice(req, 60, 4), "が必要。");
}

TEST(PageTexts, OverlaysHoldBlanksAndTheirColouredWordsOnly) {
  const struct {
    int page;
    std::string_view blueWords, redWords;
  } overlays[] = {
      {3, "表示ﾌｧｲﾙ欄ボタンﾌﾟﾚﾋﾞｭｰをﾁｪｯｸ拡張ﾋﾞｭｰ", "新しいﾗﾝﾀｲﾑがあれば"},
      {4, "", "一切の責任を負わないもの"},
      {5, "最大8種", ""},
      {6, "", "100%"},
      {7, "ハッタリ", ""},
  };
  for (const auto& o : overlays) {
    SCOPED_TRACE("page " + std::to_string(o.page));
    const PageRow& row = PageTable()[o.page - 1];
    EXPECT_EQ(WithoutBlanks(row.blueOverlay), o.blueWords);
    EXPECT_EQ(WithoutBlanks(row.redOverlay), o.redWords);
    for (std::string_view overlay : {row.blueOverlay, row.redOverlay}) {
      EXPECT_TRUE(overlay.starts_with(' ')) << "a word in front of its gap";
    }
  }
  // The page 3 phrase in red is twelve characters; an overlay a page does
  // not need shows nothing.
  EXPECT_EQ(Characters(WithoutBlanks(PageTable()[2].redOverlay)).size(), 12u);
  EXPECT_EQ(PageTable()[0].blueOverlay, "");
  EXPECT_EQ(PageTable()[0].redOverlay, "");
  EXPECT_EQ(PageTable()[1].blueOverlay, std::string(13, ' '));
  EXPECT_EQ(PageTable()[1].redOverlay, "");
}

}  // namespace
}  // namespace quorva::help
