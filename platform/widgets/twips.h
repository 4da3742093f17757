#pragma once
// Layout is given in twips: 15 twips to a pixel at 96 dots per inch. Both
// edges of a control are rounded, not its size, so neighbours stay flush.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <cmath>

namespace quorva::platform {

inline int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(twips / 15.0));
}

inline QRect TwipsRect(int left, int top, int width, int height) {
  const int x0 = TwipsToPixels(left), y0 = TwipsToPixels(top);
  const int x1 = TwipsToPixels(left + width), y1 = TwipsToPixels(top + height);
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

inline QPoint TwipsPoint(int x, int y) {
  return QPoint(TwipsToPixels(x), TwipsToPixels(y));
}

inline QLine TwipsLine(int x1, int y1, int x2, int y2) {
  return QLine(TwipsPoint(x1, y1), TwipsPoint(x2, y2));
}

}  // namespace quorva::platform
