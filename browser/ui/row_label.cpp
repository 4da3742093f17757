/*
 * Turns a label's raw mouse events into its click and double-click callbacks. A left press arms
 * the label and the release decides whether it was a click. Qt sends the double-click event in
 * place of the second press, so that event marks the coming release to be swallowed.
 */
#include "browser/ui/row_label.h"

#include <QMouseEvent>

namespace quorva::ui {

RowLabel::RowLabel(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);  // a label's text starts at its top
  setTextFormat(Qt::PlainText);
}

void RowLabel::SetColours(const QColor& back, const QColor& fore) {
  QPalette p = palette();
  if (p.color(QPalette::Window) == back && p.color(QPalette::WindowText) == fore) return;
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, fore);
  setPalette(p);
}

void RowLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void RowLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = pressed_ && !endsDoubleClick_ && rect().contains(event->position().toPoint());
  // Cleared before the callback runs, and for a release outside too, so nothing carries over to
  // the next press.
  pressed_ = endsDoubleClick_ = false;
  if (click && onClick) onClick();
}

void RowLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  endsDoubleClick_ = true;
  if (onDoubleClick) onDoubleClick();
}

}  // namespace quorva::ui
