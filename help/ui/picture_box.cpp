#include "help/ui/picture_box.h"

#include <QPainter>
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
  if (!picture_.isNull()) QPainter(this).drawPixmap(contentsRect().topLeft(), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (EndsClick(event, this)) emit clicked();
}

}  // namespace quorva::help
