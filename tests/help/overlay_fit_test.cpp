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

double Width(const TwipsBox& box) {
  return box.Pixels().width();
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
    const QString overlay = Q(w.colour == Colour::Blue ? row.blueOverlay : row.redOverlay);
    const QString word = QString::fromUtf8(w.word);
    SCOPED_TRACE(QString("page %1, %2").arg(w.page).arg(word).toStdString());
    const int after = int(body.indexOf(QString::fromUtf8(w.after)));
    ASSERT_GT(after, 0) << "no text after the gap";
    const int gapStart = RunStartBefore(body, after);
    const LabelLayout bodyLayout = LayOutLabel(body, TextFont(), width);
    const int at = int(overlay.indexOf(word));
    ASSERT_GE(at, 0);
    const auto fits = [&](const QString& candidate) {
      return OnGap(bodyLayout, gapStart, LayOutLabel(candidate, TextFont(), width),
                   int(candidate.indexOf(word)), int(word.size()), 0, 0, w.overhang);
    };
    EXPECT_TRUE(fits(overlay))
        << "word at "
        << Where(LayOutLabel(overlay, TextFont(), width), at, int(word.size())).toStdString()
        << ", gap at " << Where(bodyLayout, gapStart, 1).toStdString()
        << "; blank counts in front of it that fit: "
        << FittingCounts(overlay, RunStartBefore(overlay, at), fits).toStdString();
  }
}

// A label placed over a gap by its own coordinates: its first line must be a
// line of the text under it, and its characters must lie on the gap.
void ExpectPlacedOnGap(const QString& text, const QFont& font, const TwipsBox& box, int gapStart,
                       const QString& caption, const QFont& captionFont,
                       const TwipsBox& captionBox) {
  SCOPED_TRACE(caption.toStdString());
  const QRect under = box.Pixels(), over = captionBox.Pixels();
  const LabelLayout textLayout = LayOutLabel(text, font, under.width());
  const LabelLayout captionLayout = LayOutLabel(caption, captionFont, over.width());
  const double dy = over.top() - under.top();
  const int line = int(std::lround(dy / textLayout.linePitch));
  EXPECT_LE(std::abs(dy - line * textLayout.linePitch), 1.5) << "between two lines";
  const auto fits = [&](const QString& candidate) {
    return OnGap(LayOutLabel(candidate, font, under.width()), gapStart, captionLayout, 0,
                 int(caption.size()), over.left() - under.left(), line);
  };
  EXPECT_TRUE(fits(text))
      << "gap at " << Where(textLayout, gapStart, 1).toStdString()
      << "; counts in front of the gap that fit: "
      << FittingCounts(text, RunStartBefore(text, gapStart), fits).toStdString();
}

TEST(OverlayFit, LabelsPlacedOverGapsLieOnThem) {
  ExpectPlacedOnGap(Q(PageTable()[2].body), TextFont(), kBody, 129, "定義", TextFont(),
                    kDefinitionLink);
  // The blue "ボタン" shares that gap and follows the link without touching it.
  const QString blue = Q(PageTable()[2].blueOverlay);
  const PlacedChar& button =
      LayOutLabel(blue, TextFont(), Width(kBody)).chars[blue.indexOf("ボタン")];
  const LabelLayout link = LayOutLabel("定義", TextFont(), Width(kDefinitionLink));
  const double linkEnd = kDefinitionLink.Pixels().left() - kBody.Pixels().left() + link.chars[1].x +
                         link.chars[1].advance;
  EXPECT_EQ(button.line, 4);
  EXPECT_GE(button.x, linkEnd);
  const QString reqText = QString::fromStdString(ReqBoxText());
  ExpectPlacedOnGap(reqText, LargeFont(), kReqText, int(reqText.indexOf("ただし")) + 3, kReqBoxNote,
                    LargeFont(true), kReqNote);
}

// The text after a line filler starts at the left edge of a line below. A
// filler longer than the rest of its line also blanks the whole line after it.
void ExpectFillerEndsLine(const QString& text, const QFont& font, double width, const char* after) {
  const int next = int(text.indexOf(QString::fromUtf8(after)));
  ASSERT_GT(next, 0) << after << " not found";
  const int fillerStart = RunStartBefore(text, next);
  SCOPED_TRACE(
      (text.mid(next, 6) + QString(" after the filler at %1").arg(fillerStart)).toStdString());
  const auto fits = [&](const QString& candidate) {
    const LabelLayout layout = LayOutLabel(candidate, font, width);
    const PlacedChar& before = layout.chars[fillerStart - 1];
    const PlacedChar& first = layout.chars[candidate.indexOf(text.mid(next, 1), fillerStart)];
    return first.x == 0 && first.line > before.line;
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
    ExpectFillerEndsLine(Q(PageTable()[f.page - 1].body), TextFont(), Width(kBody), f.after);
  }
  const QString env = QString::fromStdString(EnvBoxText());
  for (const char* item : {"石は", "メモリ", "Win95", "開発"}) {
    ExpectFillerEndsLine(env, TextFont(), Width(kEnvText), item);
  }
}

}  // namespace
}  // namespace quorva::help

namespace quorva::help {
namespace {

// No text runs out of the bottom of its label.
TEST(OverlayFit, EveryTextFitsItsLabel) {
  const auto expectFits = [](const QString& text, const QFont& font, const TwipsBox& box) {
    const QRect rect = box.Pixels();
    const LabelLayout layout = LayOutLabel(text, font, rect.width());
    const int lines = layout.chars.empty() ? 0 : layout.chars.back().line + 1;
    EXPECT_LE(lines * layout.linePitch, rect.height()) << text.left(12).toStdString();
  };
  for (const PageRow& row : PageTable()) {
    for (std::string_view text : {row.body, row.blueOverlay, row.redOverlay}) {
      expectFits(Q(text), TextFont(), kBody);
    }
  }
  expectFits(QString::fromStdString(ReqBoxText()), LargeFont(), kReqText);
  expectFits(QString::fromStdString(EnvBoxText()), TextFont(), kEnvText);
}

// The pages as laid out: no wrapped line begins with a closing mark, the
// long-vowel mark or a small kana.
TEST(OverlayFit, NoWrappedLineBeginsWithAMarkThatMustFollow) {
  for (const PageRow& row : PageTable()) {
    const LabelLayout layout = LayOutLabel(Q(row.body), TextFont(), Width(kBody));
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
