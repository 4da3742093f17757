// The icons the two programs give their windows are the SVG drawings that
// the desktop's menu shows too.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

#include "help/ui/viewer_icon.h"
#include "platform/pictures/program_icon.h"

namespace {

QImage RenderSvg(const QString& path, int size) {
  QSvgRenderer svg(path);
  EXPECT_TRUE(svg.isValid()) << path.toStdString();
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

// Pixels whose colour or coverage differ by more than the rounding of a
// stored PNG's edges.
int DifferingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      const int d = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
      if (d > 40) ++count;
    }
  }
  return count;
}

TEST(WindowIcon, IsTheSvgDrawing) {
  const struct {
    const char* svg;
    QPixmap drawn;
  } cases[] = {
      {"org.quorva.quorva11.svg", quorva::platform::ProgramIconPixmap()},
      {"org.quorva.qhelp.svg", quorva::help::ViewerIcon().pixmap(32, 32)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    const QImage drawn = c.drawn.toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), QSize(32, 32));
    const QImage svg = RenderSvg(QUORVA_ICON_DIR "/" + QString(c.svg), drawn.width());
    EXPECT_EQ(DifferingPixels(drawn, svg), 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
