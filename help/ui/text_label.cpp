#include "help/ui/text_label.h"

#include <QAccessible>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>

#include "help/ui/click.h"
#include "help/ui/label_reading.h"
#include "help/ui/text_label_accessible.h"
#include "platform/widgets/focus_drawing.h"

namespace quorva::help {

TextLabel::TextLabel(QWidget* parent, const QString& name, const QRect& rect, const QFont& font)
    : QWidget(parent), colour_(palette().color(QPalette::ButtonText)) {
  InstallTextLabelAccessible();
  setObjectName(name);
  setGeometry(rect);
  setFont(font);
}

void TextLabel::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  layout_.reset();
  update();
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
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

void TextLabel::SetKind(Kind kind) {
  kind_ = kind;
  layout_.reset();
  // Only the keyboard moves the focus to a link: a click follows it and
  // leaves the focus where it was, so a mouse user sees no focus frame.
  setFocusPolicy(kind == Kind::Link ? Qt::TabFocus : Qt::NoFocus);
}

const LabelLayout& TextLabel::Layout() const {
  // Where the layers draw decides which runs of blanks are gaps; a layer's
  // own blanks stand for the characters of the text under it.
  std::vector<DrawnOver> over;
  for (const TextLabel* layer : layers_) {
    if (layer->GetKind() != Kind::Layer) continue;
    const LabelLayout& drawn = layer->Layout();
    const double pitch = QFontInfo(font()).pixelSize();
    for (const DrawnOver& d : DrawnOn(drawn, layer->pos() - pos(), pitch)) over.push_back(d);
  }
  if (!layout_ || layoutOver_ != over) {
    const BlankRuns blanks = kind_ == Kind::Layer ? BlankRuns::Flow : BlankRuns::EndTheirLine;
    layout_ = LayOutLabel(text_, font(), width(), blanks, over);
    layoutOver_ = std::move(over);
  }
  return *layout_;
}

QString TextLabel::ReadingText() const {
  return ReadingOf(*this, layers_).text;
}

Reading TextLabel::ReadingWithPlaces() const {
  return ReadingOf(*this, layers_);
}

void TextLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (background_) p.fillRect(rect(), *background_);
  p.setPen(colour_);
  // Each character at its own place, so the drawing is the layout exactly.
  const LabelLayout& layout = Layout();
  for (const PlacedChar& c : layout.chars) {
    if (!c.blank) p.drawText(layout.Baseline(c), c.text);
  }
  // Only the keyboard focuses a link: the style's pale frame (1.7 : 1 on
  // white) gives way to the dotted one the browser shows.
  if (hasFocus()) platform::DrawFocusFrame(p, rect());
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (EndsClick(event, this)) emit clicked();
}

void TextLabel::keyPressEvent(QKeyEvent* event) {
  if (kind_ == Kind::Link && ClicksFocused(event)) {
    emit clicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace quorva::help
