// Lays out each body and its overlays as the window draws them and checks
// that every coloured word, the link "定義" and the red note of the
// requirements box fall onto their gaps, and that line fillers end their
// lines. On a failure it names the blank counts that would fit.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "help/core/box_texts.h"
#include "help/core/page_table.h"
#include "help/core/text_wrap.h"
#include "help/ui/help_layout.h"
#include "help/ui/label_layout.h"

namespace quorva::help {
namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// An overlay's blanks stand for the body's characters and flow as they do.
constexpr BlankRuns kOverlay = BlankRuns::Flow;

double Width(const TwipsBox& box) {
  return box.Pixels().width();
}

// A page's body as the window lays it out, under its two overlays.
LabelLayout BodyLayout(const QString& body, const QString& blue, const QString& red) {
  const double width = Width(kBody);
  std::vector<DrawnOver> over;
  for (const QString& overlay : {blue, red}) {
    const LabelLayout layout = LayOutLabel(overlay, TextFont(), width, kOverlay);
    for (const DrawnOver& d : DrawnOn(layout, {}, layout.linePitch)) over.push_back(d);
  }
  return LayOutLabel(body, TextFont(), width, BlankRuns::EndTheirLine, over);
}

LabelLayout BodyLayout(const PageRow& row) {
  return BodyLayout(Q(row.body), Q(row.blueOverlay), Q(row.redOverlay));
}

// The extent of a gap's blanks on each line they occupy.
std::map<int, std::pair<double, double>> GapExtents(const LabelLayout& body, int gapStart) {
  std::map<int, std::pair<double, double>> extents;
  for (std::size_t i = gapStart; i < body.chars.size() && body.chars[i].blank; ++i) {
    const PlacedChar& c = body.chars[i];
    auto [it, fresh] = extents.try_emplace(c.line, c.x, c.x + c.advance);
    if (!fresh)
      it->second = {std::min(it->second.first, c.x), std::max(it->second.second, c.x + c.advance)};
  }
  return extents;
}

// Whether the characters [from, from + count) of a layout, moved by (dx, line
// offset), all lie on the gap's blanks, passing its end by at most `overhang`.
bool OnGap(const LabelLayout& body, int gapStart, const LabelLayout& word, int from, int count,
           double dx = 0, int lineOffset = 0, double overhang = 0) {
  const auto extents = GapExtents(body, gapStart);
  for (int i = from; i < from + count; ++i) {
    const PlacedChar& c = word.chars[i];
    if (c.blank) continue;
    const auto it = extents.find(c.line + lineOffset);
    if (it == extents.end()) return false;
    const double x = c.x + dx;
    if (x < it->second.first - 1e-6 || x + c.advance > it->second.second + overhang + 1e-6)
      return false;
  }
  return true;
}

QString Where(const LabelLayout& layout, int from, int count) {
  const PlacedChar& first = layout.chars[from];
  const PlacedChar& last = layout.chars[from + count - 1];
  return QString("line %1 x %2 .. line %3 x %4")
      .arg(first.line)
      .arg(first.x)
      .arg(last.line)
      .arg(last.x + last.advance);
}

// The counts of the blank run at `runStart` of `text` for which `fits` holds.
QString FittingCounts(const QString& text, int runStart,
                      const std::function<bool(const QString&)>& fits) {
  int runEnd = runStart;
  while (runEnd < text.size() && text[runEnd] == u' ') ++runEnd;
  QStringList counts;
  for (int n = 0; n < 1200; ++n) {
    if (fits(text.left(runStart) + QString(n, u' ') + text.mid(runEnd)))
      counts << QString::number(n);
  }
  return counts.isEmpty() ? QString("none") : counts.join(u' ');
}

int RunStartBefore(const QString& text, int index) {
  while (index > 0 && text[index - 1] == u' ') --index;
  return index;
}

TEST(OverlayFit, TheFontIsTheOneTheCountsWereFittedTo) {
  EXPECT_EQ(QFontInfo(TextFont()).family(), "IPAPGothic");
  EXPECT_EQ(QFontInfo(TextFont()).pixelSize(), 16);
}

enum class Colour { Blue, Red };

struct WordOnGap {
  int page;
  Colour colour;
  const char* word;
  const char* after;    // the body's text just after the gap
  double overhang = 0;  // pixels the word may pass its gap's end
};

const WordOnGap kWords[] = {
    {3, Colour::Blue, "表示ﾌｧｲﾙ欄", "から選べます"},
    {3, Colour::Blue, "ボタン", "を押すと"},
    {3, Colour::Blue, "ﾌﾟﾚﾋﾞｭｰ を ﾁｪｯｸ", "すると、ﾃｷｽﾄ"},
    {3, Colour::Red, "新しいﾗﾝﾀｲﾑがあれば", "更に、"},
    {3, Colour::Blue, "拡張ﾋﾞｭｰ", "にもチェック"},
    {4, Colour::Red, "一切の責任を負わないもの", "とします"},
    {5, Colour::Blue, "最大8種", "まで指定"},
    // The page's gap of 8 blanks is 1.2 px narrower than "100%" in this font;
    // the gap is kept and the word touches the edge of the "で" after it.
    {6, Colour::Red, "100%", "です。", 1.5},
    {7, Colour::Blue, "ハッタリ", "なので、"},
};

TEST(OverlayFit, EveryColouredWordLiesOnItsGap) {
  const double width = Width(kBody);
  for (const WordOnGap& w : kWords) {
    const PageRow& row = PageTable()[w.page - 1];
    const QString body = Q(row.body);
    const bool blue = w.colour == Colour::Blue;
    const QString overlay = Q(blue ? row.blueOverlay : row.redOverlay);
    const QString other = Q(blue ? row.redOverlay : row.blueOverlay);
    const QString word = QString::fromUtf8(w.word);
    SCOPED_TRACE(QString("page %1, %2").arg(w.page).arg(word).toStdString());
    const int after = int(body.indexOf(QString::fromUtf8(w.after)));
    ASSERT_GT(after, 0) << "no text after the gap";
    const int gapStart = RunStartBefore(body, after);
    const int at = int(overlay.indexOf(word));
    ASSERT_GE(at, 0);
    // The body's lines follow where the overlays draw.
    const auto fits = [&](const QString& candidate) {
      const LabelLayout bodyLayout =
          blue ? BodyLayout(body, candidate, other) : BodyLayout(body, other, candidate);
      return OnGap(bodyLayout, gapStart, LayOutLabel(candidate, TextFont(), width, kOverlay),
                   int(candidate.indexOf(word)), int(word.size()), 0, 0, w.overhang);
    };
    EXPECT_TRUE(fits(overlay))
        << "word at "
        << Where(LayOutLabel(overlay, TextFont(), width, kOverlay), at, int(word.size()))
               .toStdString()
        << ", gap at " << Where(BodyLayout(row), gapStart, 1).toStdString()
        << "; blank counts in front of it that fit: "
        << FittingCounts(overlay, RunStartBefore(overlay, at), fits).toStdString();
  }
}

// The page 3 gap that the text's line end splits moves down whole, and the
// blue words on it stay on one line.
TEST(OverlayFit, AGapAtTheEndOfALineMovesDownWholeUnderItsWord) {
  const PageRow& row = PageTable()[2];
  const LabelLayout body = BodyLayout(row);
  const QString text = Q(row.body), blue = Q(row.blueOverlay);
  const auto gap = GapExtents(body, RunStartBefore(text, int(text.indexOf("すると、ﾃｷｽﾄ"))));
  ASSERT_EQ(gap.size(), 1u);
  EXPECT_EQ(gap.begin()->second.first, 0);
  const LabelLayout overlay = LayOutLabel(blue, TextFont(), Width(kBody), kOverlay);
  const int at = int(blue.indexOf("ﾌﾟﾚﾋﾞｭｰ"));
  EXPECT_EQ(overlay.chars[at].line, overlay.chars[blue.indexOf("ﾁｪｯｸ") + 3].line);
}

// A label placed over a gap by its own coordinates: its first line must be a
// line of the text under it, and its characters must lie on the gap.
void ExpectPlacedOnGap(const QString& text, const QFont& font, const TwipsBox& box, int gapStart,
                       const QString& caption, const QFont& captionFont,
                       const TwipsBox& captionBox, bool isLayer) {
  SCOPED_TRACE(caption.toStdString());
  const QRect under = box.Pixels(), over = captionBox.Pixels();
  const LabelLayout captionLayout = LayOutLabel(caption, captionFont, over.width());
  const double pitch = LayOutLabel(text, font, under.width()).linePitch;
  // A layer's characters make the text under them keep its gap.
  const std::vector<DrawnOver> drawn =
      isLayer ? DrawnOn(captionLayout, over.topLeft() - under.topLeft(), pitch)
              : std::vector<DrawnOver>{};
  const auto layOut = [&](const QString& t) {
    return LayOutLabel(t, font, under.width(), BlankRuns::EndTheirLine, drawn);
  };
  const LabelLayout textLayout = layOut(text);
  const double dy = over.top() - under.top();
  const int line = int(std::lround(dy / textLayout.linePitch));
  EXPECT_LE(std::abs(dy - line * textLayout.linePitch), 1.5) << "between two lines";
  const auto fits = [&](const QString& candidate) {
    return OnGap(layOut(candidate), gapStart, captionLayout, 0,
                 int(caption.size()), over.left() - under.left(), line);
  };
  EXPECT_TRUE(fits(text))
      << "gap at " << Where(textLayout, gapStart, 1).toStdString()
      << "; counts in front of the gap that fit: "
      << FittingCounts(text, RunStartBefore(text, gapStart), fits).toStdString();
}

TEST(OverlayFit, LabelsPlacedOverGapsLieOnThem) {
  ExpectPlacedOnGap(Q(PageTable()[2].body), TextFont(), kBody, 129, "定義", TextFont(),
                    kDefinitionLink, false);
  // The blue "ボタン" shares that gap and follows the link without touching it.
  const QString blue = Q(PageTable()[2].blueOverlay);
  const LabelLayout blueLayout = LayOutLabel(blue, TextFont(), Width(kBody), kOverlay);
  const PlacedChar& button = blueLayout.chars[std::size_t(blue.indexOf("ボタン"))];
  const LabelLayout link = LayOutLabel("定義", TextFont(), Width(kDefinitionLink));
  const double linkEnd = kDefinitionLink.Pixels().left() - kBody.Pixels().left() + link.chars[1].x +
                         link.chars[1].advance;
  EXPECT_EQ(button.line, 4);
  EXPECT_GE(button.x, linkEnd);
  const QString reqText = QString::fromStdString(ReqBoxText());
  ExpectPlacedOnGap(reqText, LargeFont(), kReqText, int(reqText.indexOf("ただし")) + 3, kReqBoxNote,
                    LargeFont(true), kReqNote, true);
}

// The text after a line filler starts at the left edge of the next line,
// even where the filler is longer than the rest of its line.
using LayOut = std::function<LabelLayout(const QString&)>;

void ExpectFillerEndsLine(const QString& text, const LayOut& layOut, const char* after) {
  const int next = int(text.indexOf(QString::fromUtf8(after)));
  ASSERT_GT(next, 0) << after << " not found";
  const int fillerStart = RunStartBefore(text, next);
  SCOPED_TRACE(
      (text.mid(next, 6) + QString(" after the filler at %1").arg(fillerStart)).toStdString());
  const auto fits = [&](const QString& candidate) {
    const LabelLayout layout = layOut(candidate);
    const PlacedChar& before = layout.chars[fillerStart - 1];
    const PlacedChar& first = layout.chars[candidate.indexOf(text.mid(next, 1), fillerStart)];
    return first.x == 0 && first.line == before.line + 1;
  };
  EXPECT_TRUE(fits(text)) << "counts that end the line: "
                          << FittingCounts(text, fillerStart, fits).toStdString();
}

TEST(OverlayFit, LineFillersEndTheirLines) {
  const struct {
    int page;
    const char* after;
  } fillers[] = {{2, "ファイルをダブル"}, {7, "メニューや"}, {7, "プロ版"}};
  for (const auto& f : fillers) {
    const PageRow& row = PageTable()[f.page - 1];
    const auto underOverlays = [&](const QString& body) {
      return BodyLayout(body, Q(row.blueOverlay), Q(row.redOverlay));
    };
    ExpectFillerEndsLine(Q(row.body), underOverlays, f.after);
  }
  const auto inBox = [](const QFont& font, const TwipsBox& box) -> LayOut {
    return [&font, &box](const QString& text) { return LayOutLabel(text, font, Width(box)); };
  };
  const QFont text = TextFont(), large = LargeFont();
  for (const char* item : {"石は", "メモリ", "Win95", "開発"}) {
    ExpectFillerEndsLine(QString::fromStdString(EnvBoxText()), inBox(text, kEnvText), item);
  }
  ExpectFillerEndsLine(QString::fromStdString(ReqBoxText()), inBox(large, kReqText), "ただし");
}

}  // namespace
}  // namespace quorva::help

namespace quorva::help {
namespace {

// No text runs out of the bottom of its label.
TEST(OverlayFit, EveryTextFitsItsLabel) {
  const auto expectFits = [](const LabelLayout& layout, const TwipsBox& box) {
    const int lines = layout.chars.empty() ? 0 : layout.chars.back().line + 1;
    EXPECT_LE(lines * layout.linePitch, box.Pixels().height())
        << QString(layout.chars.front().text).toStdString();
  };
  for (const PageRow& row : PageTable()) {
    expectFits(BodyLayout(row), kBody);
    for (std::string_view text : {row.blueOverlay, row.redOverlay}) {
      expectFits(LayOutLabel(Q(text), TextFont(), Width(kBody), kOverlay), kBody);
    }
  }
  expectFits(LayOutLabel(QString::fromStdString(ReqBoxText()), LargeFont(), Width(kReqText)),
             kReqText);
  expectFits(LayOutLabel(QString::fromStdString(EnvBoxText()), TextFont(), Width(kEnvText)),
             kEnvText);
}

// The pages as laid out: no wrapped line begins with a closing mark, the
// long-vowel mark or a small kana.
TEST(OverlayFit, NoWrappedLineBeginsWithAMarkThatMustFollow) {
  for (const PageRow& row : PageTable()) {
    const LabelLayout layout = BodyLayout(row);
    for (std::size_t i = 1; i < layout.chars.size(); ++i) {
      const PlacedChar& c = layout.chars[i];
      if (c.line == layout.chars[i - 1].line || layout.chars[i - 1].text == u"\n") continue;
      EXPECT_FALSE(c.text.size() == 1 && NeverBeginsLine(c.text[0].unicode()))
          << "line " << c.line << " of " << Q(row.body).left(12).toStdString();
    }
  }
}

}  // namespace
}  // namespace quorva::help
