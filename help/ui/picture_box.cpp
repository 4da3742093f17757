/*
 * Paints from the back forward: Qt fills the background from the palette set in the constructor,
 * then come the frame, the picture and the focus frame. Mouse releases and key presses are judged
 * by the helpers from click.h, and both lead to the one signal clicked().
 */
#include "help/ui/picture_box.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "help/ui/click.h"

namespace quorva::help {

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& rect,
                       const QColor& background, Border border)
    : QFrame(parent) {
  setObjectName(name);
  setGeometry(rect);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, background);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);
  if (border == Border::Flat) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
  }
}

void PictureBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  if (!picture_.isNull()) p.drawPixmap(contentsRect().topLeft(), picture_);
  if (hasFocus()) {  // only Tab brings the focus here
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = contentsRect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
  }
}

// Accepting the press keeps it from passing on to the parent, so the release that may end the
// click is delivered here.
void PictureBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (EndsClick(event, this)) emit clicked();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  if (ClicksFocused(event)) {
    emit clicked();
    return;
  }
  // Other keys go on to the base class, which lets the parent have them.
  QFrame::keyPressEvent(event);
}

}  // namespace quorva::help
