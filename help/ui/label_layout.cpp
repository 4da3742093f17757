/*
 * Turns a label's text into placed characters: the text is split, each character is measured into
 * a WrapItem, WrapText gives each item a line and an x, and the results are joined again by index,
 * so characters, items and places must keep the same order and count. DrawnOn turns a finished
 * layout into spans on another label's lines, the form LayOutLabel takes as `over`.
 */
#include "help/ui/label_layout.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>


namespace quorva::help {

namespace {

// The characters of a text, a surrogate pair kept together.
std::vector<QString> Characters(const QString& text) {
  std::vector<QString> chars;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A high surrogate that ends the text has no partner and stays a character of one unit.
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    chars.push_back(text.mid(i, n));
    i += n - 1;
  }
  return chars;
}

bool IsLatin(const QString& c) {
  return c.size() == 1 && c[0] > u' ' && c[0] <= u'~';
}

WrapItem Item(const QString& c, const QString& previous, const QFontMetricsF& metrics,
              double blank) {
  if (c == u"\n") return {0, false, true, false};
  // In "ab" the b joins the a, so a word is not split; in "a b" it does not, because a blank is
  // not Latin here.
  const bool joins =
      (c.size() == 1 && NeverBeginsLine(c[0].unicode())) || (IsLatin(c) && IsLatin(previous));
  const bool isBlank = c == u" ";
  return {isBlank ? blank : metrics.horizontalAdvance(c), joins, false, isBlank};
}

}  // namespace

LabelLayout LayOutLabel(const QString& text, const QFont& font, double width,
                        BlankRuns blanks, const std::vector<DrawnOver>& over) {
  const QFontMetricsF metrics(font);
  const double em = QFontInfo(font).pixelSize();
  // A half-width blank is a third of an em: the gaps of the pages are
  // counted in blanks of that width.
  const double blank = em / 3;
  const std::vector<QString> chars = Characters(text);
  std::vector<WrapItem> items;
  items.reserve(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    items.push_back(Item(chars[i], i > 0 ? chars[i - 1] : QString(), metrics, blank));
  }
  const std::vector<WrapPlace> places = WrapText(items, width, blanks, over);
  LabelLayout layout{{}, em, metrics.ascent()};
  layout.chars.reserve(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const bool blankOrBreak = chars[i] == u" " || chars[i] == u"\n";
    layout.chars.push_back({chars[i], places[i].line, places[i].x, items[i].advance, blankOrBreak});
  }
  return layout;
}

std::vector<DrawnOver> DrawnOn(const LabelLayout& layer, QPointF offset, double linePitch) {
  std::vector<DrawnOver> drawn;
  for (const PlacedChar& c : layer.chars) {
    if (c.blank) continue;
    const double middle = offset.y() + (c.line + 0.5) * layer.linePitch;
    drawn.push_back({int(std::floor(middle / linePitch)), offset.x() + c.x,
                     offset.x() + c.x + c.advance});
  }
  return drawn;
}

}  // namespace quorva::help
