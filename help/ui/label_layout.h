#pragma once
// Where each character of a label's text goes, with the label's font and
// width. Every label of the viewer is drawn from this layout, and the same
// layout is what the overlays' blank counts are fitted against, so a body and
// its overlays always wrap into the same lines.

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

#include "help/core/text_wrap.h"

namespace quorva::help {

struct PlacedChar {
  QString text;  // one character
  int line;
  double x;
  double advance;
  bool blank;
};

struct LabelLayout {
  std::vector<PlacedChar> chars;
  double linePitch;  // one em: lines lie exactly one font height apart
  double ascent;

  QPointF Baseline(const PlacedChar& c) const { return {c.x, c.line * linePitch + ascent}; }
};

// `over`: what the labels laid over this one draw, on its lines.
LabelLayout LayOutLabel(const QString& text, const QFont& font, double width,
                        BlankRuns blanks = BlankRuns::EndTheirLine,
                        const std::vector<DrawnOver>& over = {});

// The characters a layer draws, on the lines of the label under it: `offset`
// is the layer's place in that label, `linePitch` the label's.
std::vector<DrawnOver> DrawnOn(const LabelLayout& layer, QPointF offset, double linePitch);

}  // namespace quorva::help
