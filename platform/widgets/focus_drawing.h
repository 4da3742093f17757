#pragma once
// The dotted frame that shows where the keyboard focus is: black dots over
// white, so that it shows at full contrast on white as on a dark highlight.

#include <QPainter>
#include <QRect>

namespace quorva::platform {

inline void DrawFocusFrame(QPainter& painter, QRect rect) {
  const QRect edge = rect.adjusted(0, 0, -1, -1);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(edge);
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.drawRect(edge);
}

}  // namespace quorva::platform
