#pragma once
// What a screen reader reads of a label over whose gaps other labels lie:
// one text in reading order, each word of a layer where it is drawn, as a
// sighted reader sees it. Runs of blanks read as one blank, a line that ends
// early (a filler) as a line break, unless a coloured word fills its end
// on the next line.

#include <QRectF>
#include <QString>
#include <vector>

namespace quorva::help {

class TextLabel;

struct Reading {
  QString text;
  // Where each UTF-16 unit of the text is drawn, in the label's
  // coordinates; empty for the blanks and breaks put between.
  std::vector<QRectF> places;
};

// The layers share the label's parent; a hidden one is left out.
Reading ReadingOf(const TextLabel& label, const std::vector<const TextLabel*>& layers);

}  // namespace quorva::help
