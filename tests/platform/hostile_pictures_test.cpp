// Damaged and hostile picture files: each gives a bounded picture or none,
// and never a crash, a hang or an unbounded allocation. The ctest timeout is
// the watchdog for a decode that would not end.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <filesystem>

#include "platform/pictures/picture_loader.h"
#include "tests/support/temp_dir.h"

namespace quorva::platform {
namespace {

const QSize kBox(221, 181);

std::string Encoded(int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

void PutLittle(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + std::size_t(i)] = char((value >> (8 * i)) & 0xFF);
}

// A 24-bit bitmap whose header claims width x height but holds one row.
std::string ClaimingBitmap(std::uint32_t width, std::uint32_t height) {
  std::string bytes(54 + 64, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLittle(bytes, 2, std::uint32_t(bytes.size()), 4);
  PutLittle(bytes, 10, 54, 4);
  PutLittle(bytes, 14, 40, 4);
  PutLittle(bytes, 18, width, 4);
  PutLittle(bytes, 22, height, 4);
  PutLittle(bytes, 26, 1, 2);
  PutLittle(bytes, 28, 24, 2);
  return bytes;
}

// A JPEG whose frame header claims width x height, cut after its headers:
// the decoder would have to invent every missing row.
std::string ClaimingJpeg(std::uint16_t width, std::uint16_t height) {
  std::string bytes = Encoded(16, 16, "JPEG");
  const std::size_t frame = bytes.find("\xFF\xC0");
  bytes[frame + 5] = char(height >> 8);
  bytes[frame + 6] = char(height & 0xFF);
  bytes[frame + 7] = char(width >> 8);
  bytes[frame + 8] = char(width & 0xFF);
  bytes.resize(bytes.find("\xFF\xDA") + 40);
  return bytes;
}

// A GIF of a screen width x height and frames frames of one pixel each.
std::string Gif(std::uint16_t width, std::uint16_t height, int frames) {
  std::string bytes = "GIF89a";
  bytes += {char(width & 0xFF), char(width >> 8), char(height & 0xFF), char(height >> 8)};
  bytes += std::string("\x80\x00\x00", 3);              // two-colour global table
  bytes += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);  // black, white
  const std::string frame(
      "\x21\xF9\x04\x00\x01\x00\x00\x00"  // 10 ms each
      "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00"
      "\x02\x02\x44\x01\x00",
      23);
  for (int i = 0; i < frames; ++i) bytes += frame;
  return bytes + "\x3B";
}

std::string Cut(std::string bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

TEST(HostilePictures, QtsAllocationLimitIsInForce) {
  EXPECT_GT(QImageReader::allocationLimit(), 0);
  EXPECT_LE(QImageReader::allocationLimit(), 256);
}

TEST(HostilePictures, DamagedOrHugeFilesGiveABoundedPictureOrNone) {
  testing::TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut.bmp", Cut(Encoded(300, 200, "BMP"))},
      {"cut.jpg", Cut(Encoded(300, 200, "JPEG"))},
      {"cut.gif", Cut(Gif(1, 1, 3))},
      {"zero.bmp", ""},
      {"zero.jpg", ""},
      {"zero.gif", ""},
      {"text.bmp", "BM but not a bitmap, just text\n"},
      {"huge.bmp", ClaimingBitmap(100000, 100000)},
      {"wide.bmp", ClaimingBitmap(0x7FFFFFFF, 1)},
      {"huge.jpg", ClaimingJpeg(65000, 65000)},
      {"big.jpg", ClaimingJpeg(30000, 30000)},
      {"huge.gif", Gif(65535, 65535, 1)},
      {"frames.gif", Gif(1, 1, 5000)},
  };
  for (const Case& c : cases) {
    const QImage image = LoadPicture(dir.Write(c.name, c.bytes), kBox);
    if (image.isNull()) continue;
    EXPECT_LE(image.width(), 4 * kBox.width()) << c.name;
    EXPECT_LE(image.height(), 4 * kBox.height()) << c.name;
  }
}

TEST(HostilePictures, ManyFramesGiveTheFirst) {
  testing::TempDir dir;
  const QImage image = LoadPicture(dir.Write("frames.gif", Gif(1, 1, 5000)), kBox);
  ASSERT_EQ(image.size(), QSize(1, 1));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
}

// A FIFO or a device would block the reading tick or never end.
TEST(HostilePictures, OnlyRegularFilesAreRead) {
  testing::TempDir dir;
  const std::string fifo = dir / "pipe.bmp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string device = dir / "zero.bmp";
  std::filesystem::create_symlink("/dev/zero", device);
  const std::string linked = dir / "linked.bmp";
  std::filesystem::create_symlink(dir.Write("real.bmp", Encoded(8, 8, "BMP")), linked);

  EXPECT_TRUE(LoadPicture(fifo, kBox).isNull());
  EXPECT_TRUE(LoadPicture(device, kBox).isNull());
  EXPECT_EQ(LoadPicture(linked, kBox).size(), QSize(8, 8));  // a link to a file is a file
}

}  // namespace
}  // namespace quorva::platform
