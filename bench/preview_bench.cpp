// Previewing a 6000 x 4000 JPEG as the image box does (decoded at the box's
// size) against decoding it whole with QImage, in the same run.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include "bench/timing.h"
#include "platform/picture_loader.h"
#include "tests/support/temp_dir.h"

namespace {

// A photograph-like picture: gradients under many soft shapes, so the
// JPEG's coefficients are not all zero.
void WritePhoto(const std::string& path) {
  QImage image(6000, 4000, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 0, 4000);
  sky.setColorAt(0, QColor(0x1a, 0x2a, 0x6c));
  sky.setColorAt(1, QColor(0xf7, 0xb2, 0x67));
  painter.fillRect(image.rect(), sky);
  QRandomGenerator random(7);
  for (int i = 0; i < 4000; ++i) {
    painter.setBrush(QColor::fromRgb(random.generate()));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(random.bounded(6000), random.bounded(4000)), random.bounded(8, 120),
                        random.bounded(8, 120));
  }
  painter.end();
  image.save(QString::fromStdString(path), "JPEG", 90);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QGuiApplication app(argc, argv);
  quorva::testing::TempDir dir;
  const std::string path = dir / "photo.jpg";
  WritePhoto(path);
  const QSize box(221, 181);  // Image1 inside its border
  const auto [preview, full] = quorva::bench::BestInTurn(
      [&] {
        return quorva::bench::Elapsed(
            [&] { quorva::bench::KeepValue(quorva::platform::LoadPicture(path, box).width()); });
      },
      [&] {
        return quorva::bench::Elapsed(
            [&] { quorva::bench::KeepValue(QImage(QString::fromStdString(path)).width()); });
      },
      5);
  quorva::bench::Print("preview_jpeg_ratio", preview / full);
  return 0;
}
