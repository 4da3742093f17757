// A disk that answers late: the page and the preview go on without the
// answer, fill in when it comes, and drop it when the user has moved on.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "browser/ui/posix_directories.h"
#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

// Counts the wakes from workers; Next() waits for one not yet seen, for a
// few seconds at most.
class Wakes {
 public:
  std::function<void()> Line() {
    return [this] {
      std::lock_guard lock(mutex_);
      ++count_;
      woken_.notify_all();
    };
  }
  bool Next() {
    std::unique_lock lock(mutex_);
    if (!woken_.wait_for(lock, std::chrono::seconds(20), [&] { return count_ > taken_; }))
      return false;
    taken_ = count_;
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  int count_ = 0;
  int taken_ = 0;
};

class LateTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.root.Write("files/a.txt", "first");
    f.root.Write("files/b.txt", "second");
    f.root.Write("files/c.txt", "third");
    f.Start();
    f.previews.WakeOnArrival([this] { ++wakes; });
    f.browser->TogglePreview(true);
    f.Ticks(2);
    ASSERT_EQ(Shown(), "first");
  }
  std::string Shown() const { return f.model().text1.str(); }
  void Choose(int row) {
    f.browser->RowClick(row);
    f.Ticks(1);
  }

  BrowserFixture f;
  int wakes = 0;
};

// Never the text of the file before beside the new file's name.
TEST_F(LateTextTest, ATextStillBeingReadShowsEmptyUntilItComes) {
  f.previews.held.insert(f.files + "/b.txt");
  Choose(1);
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(f.model().text1Visible);
  f.Ticks(2);
  EXPECT_TRUE(f.browser->Quiescent()) << "the ticks rest until the arrival wakes them";

  f.previews.Release(f.files + "/b.txt");
  EXPECT_EQ(wakes, 1);
  f.Ticks(1);
  EXPECT_EQ(Shown(), "second");
}

TEST_F(LateTextTest, ALateTextIsDroppedOnceAnotherFileWasChosen) {
  f.root.Write("files/d.bmp");
  f.browser->DirectoryContentsChanged();
  for (int row : {2, 3}) {
    SCOPED_TRACE(row == 2 ? "another text" : "a picture");
    f.previews.held.insert(f.files + "/b.txt");
    Choose(1);
    Choose(row);
    f.previews.Release(f.files + "/b.txt");
    f.Ticks(1);
    EXPECT_EQ(Shown(), row == 2 ? "third" : "");
  }
}

// The page of a folder whose listing is late stays empty until it comes; a
// listing for a folder already left is never shown.
TEST(LateListing, FillsThePageWhenItComesUnlessTheFolderWasLeft) {
  for (bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "left before it came" : "stayed");
    BrowserFixture f;
    f.root.MakeDir("files/slow");
    f.root.MakeDir("files/fast");
    f.root.Write("files/slow/late.txt");
    f.root.Write("files/fast/quick.txt");
    f.Start();
    f.Ticks(1);
    f.directories.stillReading.insert(f.files + "/slow");
    ASSERT_TRUE(f.browser->EnterDirectory(f.files + "/slow"));
    f.Ticks(2);
    EXPECT_TRUE(f.browser->ListingComing());
    EXPECT_EQ(f.state().FileCount, 0);
    EXPECT_EQ(f.model().dir1Path, f.files + "/slow");
    if (leaves) {
      ASSERT_TRUE(f.browser->EnterDirectory(f.files + "/fast"));
    }

    f.directories.stillReading.clear();
    f.Ticks(2);
    EXPECT_FALSE(f.browser->ListingComing());
    EXPECT_EQ(f.Caption(0), leaves ? " quick.txt" : " late.txt");
  }
}

// The reader the program lists with: a read that outlasts its bound (here
// nothing) is an empty listing until it comes, wakes its waiter then, and
// is taken by the next read of its folder.
TEST(PosixDirectoryReader, AReadThatOutlastsItsBoundWakesWhenItComes) {
  testing::TempDir dir;
  dir.Write("a");
  Wakes wakes;
  ui::PosixDirectories reader(std::chrono::milliseconds(0));
  reader.WakeOnArrival(wakes.Line());
  DirectoryEntries entries = reader.ReadEntries(dir.path());
  while (reader.StillReading(dir.path())) {
    EXPECT_TRUE(entries.files.empty());
    ASSERT_TRUE(wakes.Next()) << "the read came but woke nobody";
  }
  if (entries.files.empty()) entries = reader.ReadEntries(dir.path());  // the one that came
  EXPECT_EQ(entries.files, std::vector<std::string>{"a"});
  reader.WakeOnArrival(nullptr);
}

}  // namespace
}  // namespace quorva
