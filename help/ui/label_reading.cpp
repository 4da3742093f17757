#include "help/ui/label_reading.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "help/ui/text_label.h"

namespace quorva::help {

namespace {

// A drawn character where the label's lines are, and where it stands in
// the text of its own label.
struct Drawn {
  int line;
  double left, right, top, height;
  QString text;
  std::size_t source, index;
};

void AddDrawn(std::vector<Drawn>& drawn, const LabelLayout& layout, QPointF offset,
              double linePitch, std::size_t source) {
  for (std::size_t i = 0; i < layout.chars.size(); ++i) {
    const PlacedChar& c = layout.chars[i];
    if (c.blank) continue;
    const double middle = offset.y() + (c.line + 0.5) * layout.linePitch;
    drawn.push_back({int(std::floor(middle / linePitch)), offset.x() + c.x,
                     offset.x() + c.x + c.advance, offset.y() + c.line * layout.linePitch,
                     layout.linePitch, c.text, source, i});
  }
}

// The lines of a layout that end in blanks or a line break: a line that
// ends with its last character only wrapped there.
std::map<int, bool> EndsInBlanks(const LabelLayout& layout) {
  std::map<int, bool> ends;
  for (const PlacedChar& c : layout.chars) ends[c.line] = c.blank;
  return ends;
}

}  // namespace

Reading ReadingOf(const TextLabel& label, const std::vector<const TextLabel*>& layers) {
  const LabelLayout& own = label.Layout();
  std::vector<Drawn> drawn;
  AddDrawn(drawn, own, {}, own.linePitch, 0);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const TextLabel* layer = layers[i];
    if (!layer->isVisibleTo(label.parentWidget())) continue;
    AddDrawn(drawn, layer->Layout(), layer->pos() - label.pos(), own.linePitch, i + 1);
  }
  std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
    return a.line != b.line ? a.line < b.line : a.left < b.left;
  });
  const std::map<int, bool> endsInBlanks = EndsInBlanks(own);
  const double halfBlank = own.linePitch / 6;  // a blank is a third of an em
  Reading reading;
  QString& text = reading.text;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (i > 0) {
      const Drawn& before = drawn[i - 1];
      if (drawn[i].source == before.source && drawn[i].index == before.index + 1) {
        // Next to each other in their text: a word wrapped or not.
      } else if (drawn[i].line != before.line) {
        // Blanks that a coloured word goes on to fill on the next line are
        // its gap, not the end of a paragraph.
        const auto end = endsInBlanks.find(before.line);
        if (end != endsInBlanks.end() && end->second) text += drawn[i].source == 0 ? u'\n' : u' ';
      } else if (drawn[i].left - before.right > halfBlank) {
        text += u' ';
      }
    }
    reading.places.resize(std::size_t(text.size()));
    text += drawn[i].text;
    const Drawn& d = drawn[i];
    reading.places.resize(std::size_t(text.size()), QRectF(d.left, d.top, d.right - d.left, d.height));
  }
  return reading;
}

}  // namespace quorva::help
