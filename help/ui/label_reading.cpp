#include "help/ui/label_reading.h"

#include <algorithm>
#include <cmath>

#include "help/ui/text_label.h"

namespace quorva::help {

namespace {

// A drawn character where the label's lines are.
struct Drawn {
  int line;
  double left, right;
  QString text;
  bool afterBreak;  // the first after a line break of its text
};

void AddDrawn(std::vector<Drawn>& drawn, const LabelLayout& layout, QPointF offset,
              double linePitch) {
  bool afterBreak = false;
  for (const PlacedChar& c : layout.chars) {
    afterBreak = afterBreak || c.text == u"\n";
    if (c.blank) continue;
    const double middle = offset.y() + (c.line + 0.5) * layout.linePitch;
    drawn.push_back({int(std::floor(middle / linePitch)), offset.x() + c.x,
                     offset.x() + c.x + c.advance, c.text, afterBreak});
    afterBreak = false;
  }
}

}  // namespace

QString ReadingText(const TextLabel& label, const std::vector<const TextLabel*>& layers) {
  const LabelLayout& own = label.Layout();
  std::vector<Drawn> drawn;
  AddDrawn(drawn, own, {}, own.linePitch);
  for (const TextLabel* layer : layers) {
    if (!layer->isVisibleTo(label.parentWidget())) continue;
    AddDrawn(drawn, layer->Layout(), layer->pos() - label.pos(), own.linePitch);
  }
  std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
    return a.line != b.line ? a.line < b.line : a.left < b.left;
  });
  const double em = own.linePitch;
  QString text;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (i > 0) {
      const Drawn& before = drawn[i - 1];
      if (drawn[i].line != before.line) {
        if (drawn[i].afterBreak || before.right < label.width() - em) text += u'\n';
      } else if (drawn[i].left - before.right > em / 6) {  // half a blank
        text += u' ';
      }
    }
    text += drawn[i].text;
  }
  return text;
}

}  // namespace quorva::help
