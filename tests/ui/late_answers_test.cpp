// A listing, a text or a picture that comes after its tick: the ticks rest
// meanwhile, and its arrival, told from a worker, wakes them.
#include <QCoreApplication>
#include <QTimer>
#include <future>
#include <thread>

#include "browser/text/text_file.h"
#include "browser/ui/picture_box.h"
#include "tests/support/held.h"
#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

// Stands in for the file reader and holds back one path: a read of that path blocks until held is
// released, while other paths are read at once. The test thus decides when the text arrives.
class HeldPrefixes : public PrefixReader {
 public:
  explicit HeldPrefixes(std::string path) : path_(std::move(path)) {}
  std::string ReadPrefix(const std::string& path, std::size_t limit) override {
    if (path == path_) held.Wait();
    return ReadFilePrefix(path, limit);
  }
  testing::Held held;

 private:
  const std::string path_;
};

// Posted events are handled, and no timer runs, until holds or a few
// seconds have passed.
bool PostedEventsBring(const std::function<bool()>& holds) {
  // The condition is tested before each 5 ms sleep, so 2000 rounds give up after about 10 seconds.
  // Timers stay still because sendPostedEvents delivers only what was posted; a tick therefore
  // cannot bring the result about by itself.
  for (int i = 0; i < 2000 && !holds(); ++i) {
    QCoreApplication::sendPostedEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return holds();
}

TEST_F(WindowTest, ATextThatComesLateWakesTheRestingTicks) {
  HeldPrefixes held(dir / "b.txt");
  prefixes = &held;
  Open({{"a.txt", "first"}, {"b.txt", "second"}});
  window->Core().TogglePreview(true);
  QTimer* timer1 = RestingTimer1();
  window->Core().RowClick(1);
  Tick();
  EXPECT_EQ(Model().text1.str(), "") << "the text of the file before beside the new name";
  // The ticks may take a few rounds to come to rest, so up to five are allowed.
  for (int i = 0; i < 5 && timer1->isActive(); ++i) Tick();
  EXPECT_FALSE(timer1->isActive()) << "the ticks rest while the text is coming";

  held.held.Release();
  ASSERT_TRUE(PostedEventsBring([&] { return timer1->isActive(); }))
      << "the text came but the ticks slept on";
  Tick();
  EXPECT_EQ(Model().text1.str(), "second");
}

TEST(PictureBoxTest, APictureThatComesLateIsShownWhenItComes) {
  testing::Held held;
  PictureBox box(nullptr, [&held](const std::string&, QSize) {
    held.Wait();
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
  });
  box.LoadPicture("/late.bmp");
  // The loader is still blocked here, so LoadPicture must have returned without waiting for it.
  EXPECT_TRUE(box.Picture().isNull());
  held.Release();
  EXPECT_TRUE(PostedEventsBring([&] { return !box.Picture().isNull(); }))
      << "the picture came but was never taken";
}

TEST_F(WindowTest, AListingThatComesLateWakesTheRestingTicks) {
  dir.MakeDir("slow");
  dir.Write("slow/late.txt");
  Open({{"a.txt", ""}});
  window->StartTimer();
  auto* timer1 = Find<QTimer>("Timer1");
  // Marked before the directory is entered, so that its listing is unfinished from the first tick
  // on.
  directories.stillReading.insert(dir / "slow");
  window->Core().EnterDirectory(dir / "slow");
  Tick(3);
  EXPECT_FALSE(timer1->isActive()) << "the ticks rest while the listing is coming";
  EXPECT_EQ(Row(0)->text(), " ");

  // Cleared before the wake, so that the tick after it finds the listing complete. The join makes
  // sure the wake has been called before the single pass over posted events.
  directories.stillReading.clear();
  std::thread(directories.wake).join();
  QCoreApplication::sendPostedEvents();  // the wake, without running any timer
  EXPECT_TRUE(timer1->isActive());
  Tick();
  EXPECT_EQ(Row(0)->text(), " late.txt");
}

}  // namespace
}  // namespace quorva::ui
