// A large bitmap read down by our own reduction must look as Qt's whole
// decode scaled smoothly to the box did.
#include "platform/pictures/bitmap_reduction.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>

#include "platform/pictures/picture_loader.h"
#include "tests/support/temp_dir.h"

namespace quorva::platform {
namespace {

const QSize kBox(221, 181);

// Gradients under soft shapes and hard edges, at no whole ratio to the box.
QImage Picture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, width, height);
  sky.setColorAt(0, QColor(0x1a, 0x2a, 0x6c));
  sky.setColorAt(1, QColor(0xf7, 0xb2, 0x67));
  painter.fillRect(image.rect(), sky);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x20, 0xc0, 0x40));
  painter.drawEllipse(QRect(width / 5, height / 4, width / 3, height / 2));
  painter.fillRect(QRect(width / 2, height / 8, width / 4, height / 3), Qt::white);
  painter.end();
  return image;
}

std::string Encoded(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

void PutLittle(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + std::size_t(i)] = char((value >> (8 * i)) & 0xFF);
}

// Qt writes bitmaps bottom-up with 24 bits or a palette; these two kinds are
// made by hand.
std::string TopDown(const QImage& image) {
  std::string bytes = Encoded(image.mirrored());
  PutLittle(bytes, 22, std::uint32_t(-image.height()), 4);
  return bytes;
}

std::string ThirtyTwoBits(const QImage& image) {
  const std::size_t data = std::size_t(image.width()) * std::size_t(image.height()) * 4;
  std::string bytes(54, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLittle(bytes, 2, std::uint32_t(54 + data), 4);
  PutLittle(bytes, 10, 54, 4);
  PutLittle(bytes, 14, 40, 4);
  PutLittle(bytes, 18, std::uint32_t(image.width()), 4);
  PutLittle(bytes, 22, std::uint32_t(image.height()), 4);
  PutLittle(bytes, 26, 1, 2);
  PutLittle(bytes, 28, 32, 2);
  for (int y = image.height() - 1; y >= 0; --y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      bytes += {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), char(0x7F)};
    }
  return bytes;
}

// What the loader gave before: Qt's decode, scaled smoothly to the box.
QImage QtScaled(const std::string& bytes, QSize box) {
  QByteArray data = QByteArray::fromStdString(bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setScaledSize(box);
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

TEST(BitmapReduction, LooksAsTheWholeDecodeScaledDid) {
  testing::TempDir dir;
  const QImage picture = Picture(1000, 700);
  const std::string narrow = Encoded(Picture(150, 900));
  struct Case {
    const char* name;
    std::string bytes;
    std::string before;  // what Qt decoded whole, then scaled
  } cases[] = {
      {"24 bits", Encoded(picture), Encoded(picture)},
      {"top down", TopDown(picture), TopDown(picture)},
      {"32 bits", ThirtyTwoBits(picture), ThirtyTwoBits(picture)},
      {"narrow", narrow, narrow},
  };
  for (const Case& c : cases) {
    const int fd = ::open(dir.Write("picture.bmp", c.bytes).c_str(), O_RDONLY | O_CLOEXEC);
    const QImage reduced = ReduceBitmap(fd, kBox);
    ::close(fd);
    ASSERT_EQ(reduced.size(), kBox) << c.name;
    EXPECT_LE(LargestDifference(reduced, QtScaled(c.before, kBox)), 2) << c.name;
  }
}

// Qt refuses to decode whole a bitmap of more bytes than its allocation
// limit (a 7000 x 5500 one, with the limit of 128 MiB); a band of it takes
// a few rows' worth, so it is shown all the same. The limit is lowered here
// to make a small picture one of those.
TEST(BitmapReduction, ABitmapQtWouldNotDecodeWholeIsShown) {
  testing::TempDir dir;
  const QImage picture = Picture(1000, 700);  // 2.7 MiB decoded
  const std::string path = dir.Write("picture.bmp", Encoded(picture));
  const int limit = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(1);
  const QImage shown = LoadPicture(path, kBox);
  QImageReader whole(QString::fromStdString(path));
  const bool qtDecodes = whole.canRead() && !whole.read().isNull();
  QImageReader::setAllocationLimit(limit);
  ASSERT_FALSE(qtDecodes);
  ASSERT_EQ(shown.size(), kBox);
  EXPECT_LE(LargestDifference(shown, QtScaled(Encoded(picture), kBox)), 2);
}

TEST(BitmapReduction, LeavesOtherPicturesToQt) {
  testing::TempDir dir;
  std::string compressed = Encoded(Picture(400, 300));
  PutLittle(compressed, 30, 1, 4);  // run-length coded
  // Qt scales a picture of a palette by sampling it; it keeps doing so.
  const std::string cases[] = {Encoded(Picture(200, 100)), compressed,
                               Encoded(Picture(400, 300).convertToFormat(QImage::Format_Indexed8)),
                               "BM and nothing else"};
  for (const std::string& bytes : cases) {
    const int fd = ::open(dir.Write("picture.bmp", bytes).c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_TRUE(ReduceBitmap(fd, kBox).isNull());
    ::close(fd);
  }
}

}  // namespace
}  // namespace quorva::platform
