// Previewing 6000 x 4000 pictures as the image box does (decoded at the
// box's size): a JPEG against decoding it whole with QImage, and a bitmap
// against the same picture as a JPEG, with the memory the bitmap's load
// takes at its peak.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <cstring>
#include <fstream>
#include <functional>

#include "bench/timing.h"
#include "platform/pictures/picture_loader.h"
#include "tests/support/temp_dir.h"

namespace {

// A photograph-like picture: gradients under many soft shapes, so the
// JPEG's coefficients are not all zero.
QImage Photo() {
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
  return image;
}

std::uint64_t StatusKib(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::stoull(line.substr(std::strlen(field)));
  return 0;
}

// MiB that the load adds to the resident size at its peak.
double PeakMib(const std::function<void()>& load) {
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  const std::uint64_t before = StatusKib("VmRSS:");
  load();
  return double(StatusKib("VmHWM:") - before) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QGuiApplication app(argc, argv);
  quorva::testing::TempDir dir;
  const std::string path = dir / "photo.jpg";
  const std::string bitmap = dir / "photo.bmp";
  {
    const QImage photo = Photo();
    photo.save(QString::fromStdString(path), "JPEG", 90);
    photo.save(QString::fromStdString(bitmap), "BMP");
  }
  const QSize box(221, 181);  // Image1 inside its border
  const auto load = [&](const std::string& file) {
    return quorva::bench::Elapsed(
        [&] { quorva::bench::KeepValue(quorva::platform::LoadPicture(file, box).width()); });
  };
  // First, before the rounds below leave freed memory resident.
  const double peak = PeakMib([&] { load(bitmap); });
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
  const auto [asBitmap, asJpeg] = quorva::bench::BestInTurn(
      [&] { return load(bitmap); }, [&] { return load(path); }, 5);
  quorva::bench::Print("preview_bmp_24mp_ms", asBitmap / 1e6);
  quorva::bench::Print("preview_bmp_24mp_ratio", asBitmap / asJpeg);
  quorva::bench::Print("preview_bmp_peak_mib", peak);
  return 0;
}
