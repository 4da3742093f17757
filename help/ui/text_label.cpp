#include "help/ui/text_label.h"

#include <QPainter>
#include "help/ui/click.h"

namespace quorva::help {

TextLabel::TextLabel(QWidget* parent, const QString& name, const QRect& rect, const QFont& font)
    : QWidget(parent), colour_(palette().color(QPalette::ButtonText)) {
  setObjectName(name);
  setGeometry(rect);
  setFont(font);
}

void TextLabel::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  layout_.reset();
  update();
}

void TextLabel::SetColour(const QColor& colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void TextLabel::SetBackground(const QColor& colour) {
  background_ = colour;
  update();
}

void TextLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (background_) p.fillRect(rect(), *background_);
  if (!layout_) layout_ = LayOutLabel(text_, font(), width());
  p.setPen(colour_);
  // Each character at its own place, so the drawing is the layout exactly.
  for (const PlacedChar& c : layout_->chars) {
    if (!c.blank) p.drawText(layout_->Baseline(c), c.text);
  }
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (EndsClick(event, this)) emit clicked();
}

}  // namespace quorva::help
