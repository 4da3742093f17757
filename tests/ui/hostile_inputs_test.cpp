// The main window under bad input: pictures that cannot be loaded, a text
// preview of one enormous line, and the shown directory taken away.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <filesystem>

#include "browser/ui/picture_box.h"
#include "browser/ui/text_view.h"
#include "platform/files/directory_watcher.h"
#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

namespace fs = std::filesystem;

std::string RedBitmap() {
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

// A bitmap header that claims 100000 x 100000 pixels.
std::string HugeBitmapHeader() {
  std::string bytes = RedBitmap().substr(0, 54);
  const std::uint32_t side = 100000;
  for (std::size_t at : {std::size_t{18}, std::size_t{22}})
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = char((side >> (8 * i)) & 0xFF);
  return bytes;
}

class HostileInputs : public WindowTest {
 public:
  void Highlight(int row) {
    Click(Row(row));
    Tick();
  }
  QRgb PictureColour() {
    const QImage& picture = Find<PictureBox>("Image1")->Picture();
    return picture.isNull() ? 0 : picture.pixel(picture.width() / 2, picture.height() / 2);
  }
  // Reads the watcher's queue at once instead of waiting for the event loop.
  bool DiskChanged() { return window->findChild<platform::DirectoryWatcher*>()->TakeEvents(); }
  std::string Dir1Current() {
    return Dir1Text(Dir1Row()).toStdString();
  }
};

TEST_F(HostileInputs, APictureThatCannotBeLoadedLeavesTheLastOneShown) {
  Open({{"a.bmp", RedBitmap()},
        {"b.bmp", ""},
        {"c.bmp", "a text file named as a bitmap"},
        {"d.bmp", HugeBitmapHeader()},
        {"e.gif", RedBitmap().substr(0, 30)},
        {"f.jpg", "\xFF\xD8\xFF"},
        {"g.bmp", RedBitmap()}});
  // Swapped for a FIFO after it was listed: a plain open would block.
  fs::remove(dir / "g.bmp");
  ASSERT_EQ(::mkfifo((dir / "g.bmp").c_str(), 0600), 0);
  Click(Find<QWidget>("Check1"));
  Click(Find<QWidget>("Check3"));
  Tick();
  ASSERT_EQ(PictureColour(), QColor(Qt::red).rgb());
  for (int row = 1; row <= 6; ++row) {
    Highlight(row);
    EXPECT_EQ(State().LastPreviewed, dir / Row(row)->text().mid(1).toStdString());
    EXPECT_FALSE(Find<QWidget>("Image1")->isHidden()) << row;
    EXPECT_EQ(PictureColour(), QColor(Qt::red).rgb()) << row;
  }
}

// One 4 MiB line would take the text box seconds to lay out. A busy
// machine may read it after the tick that asked for it gave up waiting: a
// later tick takes it.
TEST_F(HostileInputs, AHugeLineIsShownInBoundedLines) {
  Open({{"long.txt", std::string(std::size_t{4} << 20, 'x')}});
  Click(Find<QWidget>("Check1"));
  auto* text = Find<TextView>("Text1");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        Tick();
        return text->LineCount() > 1;
      },
      10000))
      << "the text never came";
  EXPECT_EQ(text->LineCount(), 4096);
  EXPECT_EQ(text->Line(0).size(), 1024);
}

TEST_F(HostileInputs, TheShownDirectoryRemovedMovesTheListToItsParent) {
  const std::string sub = dir.MakeDir("sub");
  dir.Write("sub/inside.txt");
  dir.Write("beside.txt");
  Open();
  ASSERT_TRUE(window->Core().EnterDirectory(sub));
  Tick();
  ASSERT_EQ(Row(0)->text(), u" inside.txt"_qs);

  fs::remove_all(sub);
  EXPECT_TRUE(DiskChanged());
  Tick();
  EXPECT_EQ(Model().dir1Path, dir.path());
  EXPECT_EQ(Dir1Current(), fs::path(dir.path()).filename().string());
  EXPECT_EQ(Row(0)->text(), u" beside.txt"_qs);

  // The parent is watched now.
  dir.Write("arrived.txt");
  EXPECT_TRUE(DiskChanged());
  Tick();
  EXPECT_EQ(Row(0)->text(), u" arrived.txt"_qs);
}

TEST_F(HostileInputs, AnUnmountedFileSystemShowsWhatLiesBeneath) {
  const std::string mount = dir.MakeDir("mnt");
  dir.Write("mnt/beneath.txt");
  if (::geteuid() != 0 || ::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "mounting a file system needs root";
  dir.Write("mnt/mounted.txt");
  Open();
  ASSERT_TRUE(window->Core().EnterDirectory(mount));
  Tick();
  ASSERT_EQ(Row(0)->text(), u" mounted.txt"_qs);
  ASSERT_EQ(::umount(mount.c_str()), 0);
  EXPECT_TRUE(DiskChanged());
  Tick();
  EXPECT_EQ(Model().dir1Path, mount);
  EXPECT_EQ(Row(0)->text(), u" beneath.txt"_qs);
}

}  // namespace
}  // namespace quorva::ui
