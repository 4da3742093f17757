/*
 * Shows a picture decoded away from the widget's thread. LoadPicture starts the decoding and, when
 * it answers within the bound, takes the picture itself. Otherwise wake_ queues a call to TakeLoad
 * on the widget's own thread. TakeLoad alone replaces picture_, which paintEvent then draws.
 */
#include "browser/ui/picture_box.h"

#include <QPainter>

#include "platform/pictures/picture_loader.h"

namespace quorva::ui {

PictureBox::PictureBox(QWidget* parent, PictureDecoder decoder)
    : QFrame(parent), decoder_(decoder ? std::move(decoder) : platform::LoadPicture) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  wake_.Set(
      [this] { QMetaObject::invokeMethod(this, &PictureBox::TakeLoad, Qt::QueuedConnection); });
}

PictureBox::~PictureBox() {
  // The wake holds this, and a load may outlast the box, so it is taken off before the members go.
  wake_.Set(nullptr);
}

void PictureBox::LoadPicture(const std::string& path) {
  // Decoded at the size it is drawn at, in device pixels.
  const QSize box = (QSizeF(contentsRect().size()) * devicePixelRatioF()).toSize();
  // The job has its own copies of path, size and decoder, so it never reads the box.
  loading_ = platform::LateCall<QImage>::Start(
      platform::CallKind::kPictureLoad, path,
      [path, box, decoder = decoder_] { return decoder(path, box); }, wake_);
  if (loading_.Await()) TakeLoad();
}

// A late answer for a load since replaced finds nothing to take.
void PictureBox::TakeLoad() {
  if (!loading_.Ready()) return;
  QImage image = loading_.Take();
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
