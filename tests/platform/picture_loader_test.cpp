/*
 * Writes pictures to real files, loads them with LoadPicture for one fixed box, and checks the
 * size, a pixel's colour or whether the image is null. Apart from the GIF, the pictures that
 * should load are painted in a single colour and encoded in memory by Qt, so one pixel is enough
 * to recognise them. Damaged bitmaps are cut from a whole one, which shows that the missing bytes
 * alone make the load fail.
 */
#include "platform/pictures/picture_loader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QProcess>
#include <cstdint>
#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace quorva::platform {
namespace {

std::string Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

QImage Filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Its shape matches none of the larger pictures below, so a result of exactly this size means the
// picture was stretched to the box without keeping its proportions.
const QSize kBox(221, 181);

TEST(PictureLoader, DecodesLargePicturesAtTheBoxSizeAndSmallOnesWhole) {
  testing::TempDir dir;
  struct Case {
    const char* name;
    QImage image;
    const char* format;
    // One side over the box is enough for resizing: tall.bmp goes from 100x900 to 221x181, so its
    // width grows while its height shrinks.
    QSize expected;
  } cases[] = {
      {"big.jpg", Filled(3000, 2000, Qt::red), "JPEG", kBox},
      {"tall.bmp", Filled(100, 900, Qt::green), "BMP", kBox},
      {"small.bmp", Filled(40, 30, Qt::blue), "BMP", QSize(40, 30)},
      {"small.png", Filled(64, 64, Qt::yellow), "PNG", QSize(64, 64)},
  };
  for (const Case& c : cases) {
    const QImage loaded = LoadPicture(dir.Write(c.name, Encoded(c.image, c.format)), kBox);
    EXPECT_EQ(loaded.size(), c.expected) << c.name;
    // JPEG is lossy: near enough is the same colour.
    const QColor middle = loaded.pixelColor(loaded.width() / 2, loaded.height() / 2);
    const QColor wanted = c.image.pixelColor(0, 0);
    EXPECT_LE(std::abs(middle.red() - wanted.red()) + std::abs(middle.green() - wanted.green()) +
                  std::abs(middle.blue() - wanted.blue()),
              12)
        << c.name;
  }
}

TEST(PictureLoader, TakesTheFirstFrameOfAnAnimatedGif) {
  testing::TempDir dir;
  const std::string gif = dir / "moving.gif";
  // Qt writes no GIF; ImageMagick makes one of a red frame, then a blue one.
  ASSERT_EQ(QProcess::execute("/usr/bin/convert",
                              {"-size", "30x20", "xc:red", "xc:blue", QString::fromStdString(gif)}),
            0);
  const QImage first = LoadPicture(gif, kBox);
  ASSERT_FALSE(first.isNull());
  // The middle of the 30x20 frame, which fits the box and so is not resized.
  EXPECT_EQ(first.pixelColor(15, 10), QColor(Qt::red));
}

TEST(PictureLoader, OpensNamesThatAreNotUtf8) {
  testing::TempDir dir;
  // 0x83 cannot start a UTF-8 character, so a path decoded as UTF-8 and encoded again would name
  // another file.
  const std::string path = dir.Write("\x83\x65\x83\x58\x83\x67.bmp",  // Shift-JIS
                                     Encoded(Filled(8, 8, Qt::red), "BMP"));
  EXPECT_EQ(LoadPicture(path, kBox).size(), QSize(8, 8));
}

// Qt would show the missing rows black; a bitmap short of pixels is
// damaged, small or large, stored bottom up or top down.
TEST(PictureLoader, GivesNothingForABitmapShortOfPixels) {
  testing::TempDir dir;
  for (const QSize size : {QSize(40, 30), QSize(600, 500)}) {
    const std::string whole = Encoded(Filled(size.width(), size.height(), Qt::red), "BMP");
    std::string topDown = whole;  // the same rows, the height negated
    const auto negated = std::uint32_t(-size.height());
    // The height is a little-endian 32-bit field at byte 22 of a BMP; -30 is stored as E2 FF FF
    // FF.
    for (int i = 0; i < 4; ++i) topDown[std::size_t(22 + i)] = char(negated >> (8 * i));
    const struct {
      const char* name;
      std::size_t keep;
      bool loads;
    } cases[] = {
        {"no pixels", 54, false},
        {"half the pixels", 54 + (whole.size() - 54) / 2, false},
        {"all but one byte", whole.size() - 1, false},
        {"all the pixels", whole.size(), true},
    };
    for (const auto& [order, bytes] : {std::pair{"bottom up", whole}, {"top down", topDown}})
      for (const auto& c : cases) {
        // Writing truncates the file, so a short case keeps no tail from the longer one before it.
        const std::string path = dir.Write("picture.bmp", bytes.substr(0, c.keep));
        EXPECT_EQ(!LoadPicture(path, kBox).isNull(), c.loads)
            << c.name << " of " << size.width() << "x" << size.height() << ", " << order;
      }
  }
}

TEST(PictureLoader, GivesNothingForWhatItCannotDecode) {
  testing::TempDir dir;
  // The first path is only named, never created; the others exist but hold text, no bytes, or are
  // a directory.
  for (const std::string& path :
       {dir / "missing.bmp", dir.Write("text.bmp", "not a picture at all"), dir.Write("empty.jpg"),
        dir.MakeDir("folder.bmp")})
    EXPECT_TRUE(LoadPicture(path, kBox).isNull()) << path;
}

}  // namespace
}  // namespace quorva::platform
