/*
 * Draws one straight line in a child widget just large enough to hold it.
 */
#include "help/ui/line_control.h"

#include <QPainter>

namespace quorva::help {

LineControl::LineControl(QWidget* parent, const QString& name, const QLine& line,
                         const QColor& colour, Style style)
    : QWidget(parent), colour_(colour), style_(style) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // normalized() allows the ends in either order; the extra pixel makes the widget of a level line
  // two pixels high.
  const QRect bounds = QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1);
  setGeometry(bounds);
  line_ = line.translated(-bounds.topLeft());
}

void LineControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(colour_, 1, style_ == Style::Dotted ? Qt::DotLine : Qt::SolidLine));
  p.drawLine(line_);
}

}  // namespace quorva::help
