#include "browser/ui/picture_box.h"

#include <QPainter>

#include "platform/pictures/picture_loader.h"

namespace quorva::ui {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
}

void PictureBox::LoadPicture(const std::string& path) {
  // Decoded at the size it is drawn at, in device pixels.
  const QSize box = (QSizeF(contentsRect().size()) * devicePixelRatioF()).toSize();
  QImage image = platform::LoadPicture(path, box);
  if (image.isNull()) return;
  picture_ = std::move(image);
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(contentsRect(), picture_);
}

}  // namespace quorva::ui
