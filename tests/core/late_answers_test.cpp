// A disk that answers late: the page and the preview go on without the
// answer, fill in when it comes, and drop it when the user has moved on.
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>

#include "browser/text/text_file.h"
#include "platform/files/posix_directory_reader.h"
#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

// Reads the real files, but a file named held answers only once released.
class HeldPrefixes : public PrefixReader {
 public:
  std::string ReadPrefix(const std::string& path, std::size_t limit) override {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return !held_.contains(path); });
    lock.unlock();
    return ReadFilePrefix(path, limit);
  }
  void Hold(const std::string& path) {
    std::lock_guard lock(mutex_);
    held_.insert(path);
  }
  void Release(const std::string& path) {
    {
      std::lock_guard lock(mutex_);
      held_.erase(path);
    }
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  std::set<std::string> held_;
};

// Counts the wakes from workers; Next() waits for one not yet seen.
class Wakes {
 public:
  std::function<void()> Line() {
    return [this] {
      std::lock_guard lock(mutex_);
      ++count_;
      woken_.notify_all();
    };
  }
  void Next() {
    std::unique_lock lock(mutex_);
    woken_.wait(lock, [&] { return count_ > taken_; });
    taken_ = count_;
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
    f.prefixes = &prefixes;
    f.Start();
    f.browser->WakeOnArrival(wakes.Line());
    f.browser->TogglePreview(true);
    f.Ticks(2);
    ASSERT_EQ(Shown(), "first");
  }
  void TearDown() override {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) prefixes.Release(f.files + "/" + name);
    f.browser->WakeOnArrival(nullptr);
  }
  std::string Shown() const { return f.model().text1.str(); }
  void Choose(int row) {
    f.browser->RowClick(row);
    f.Ticks(1);
  }

  BrowserFixture f;
  HeldPrefixes prefixes;
  Wakes wakes;
};

TEST_F(LateTextTest, ATextThatAnswersLateKeepsTheShownOneUntilItComes) {
  prefixes.Hold(f.files + "/b.txt");
  Choose(1);
  EXPECT_EQ(Shown(), "first");
  EXPECT_TRUE(f.model().text1Visible);
  f.Ticks(2);
  EXPECT_TRUE(f.browser->Quiescent()) << "the ticks rest until the worker wakes them";

  prefixes.Release(f.files + "/b.txt");
  wakes.Next();
  f.Ticks(1);
  EXPECT_EQ(Shown(), "second");
}

TEST_F(LateTextTest, ALateTextIsDroppedOnceAnotherFileWasChosen) {
  prefixes.Hold(f.files + "/b.txt");
  Choose(1);
  Choose(2);
  EXPECT_EQ(Shown(), "third");

  prefixes.Release(f.files + "/b.txt");
  f.Ticks(1);
  EXPECT_EQ(Shown(), "third");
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
  platform::PosixDirectoryReader reader(std::chrono::milliseconds(0));
  reader.WakeOnArrival(wakes.Line());
  DirectoryEntries entries = reader.ReadEntries(dir.path());
  while (reader.StillReading(dir.path())) {
    EXPECT_TRUE(entries.files.empty());
    wakes.Next();
  }
  if (entries.files.empty()) entries = reader.ReadEntries(dir.path());  // the one that came
  EXPECT_EQ(entries.files, std::vector<std::string>{"a"});
  reader.WakeOnArrival(nullptr);
}

}  // namespace
}  // namespace quorva
