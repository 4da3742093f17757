#include "platform/directory_watcher.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cstdio>
#include <filesystem>

#include "tests/support/temp_dir.h"

namespace quorva::platform {
namespace {

// inotify queues an event before the call that caused it returns, so the
// watcher's queue can be read right after each change.
TEST(DirectoryWatcher, ReportsNamesCreatedRemovedAndRenamed) {
  testing::TempDir dir;
  const std::string file = dir.Write("a.txt");
  DirectoryWatcher watcher;
  QSignalSpy changed(&watcher, &DirectoryWatcher::changed);
  watcher.Watch(dir.path());
  EXPECT_FALSE(watcher.TakeEvents());

  const std::function<void()> changes[] = {
      [&] { dir.Write("b.txt"); },
      [&] { std::filesystem::rename(file, dir / "c.txt"); },
      [&] { std::filesystem::remove(dir / "c.txt"); },
      [&] { dir.MakeDir("sub"); },
  };
  for (const auto& change : changes) {
    change();
    EXPECT_TRUE(watcher.TakeEvents());
    EXPECT_FALSE(watcher.TakeEvents());  // one report per batch
  }
  EXPECT_EQ(changed.count(), 4);
}

TEST(DirectoryWatcher, IgnoresOtherDirectoriesAndContentWrites) {
  testing::TempDir dir, other;
  const std::string file = dir.Write("a.txt");
  DirectoryWatcher watcher;
  watcher.Watch(other.path());
  watcher.Watch(dir.path());  // moved on: the first directory is no longer watched
  other.Write("x.txt");
  std::FILE* f = std::fopen(file.c_str(), "ab");
  std::fputs("more", f);
  std::fclose(f);
  EXPECT_FALSE(watcher.TakeEvents());
}

TEST(DirectoryWatcher, WatchesNamesThatAreNotUtf8) {
  testing::TempDir dir;
  const std::string odd = dir.MakeDir("\xff\xfe");
  DirectoryWatcher watcher;
  watcher.Watch(odd);
  testing::TempDir().Write("unrelated");
  std::filesystem::create_directory(odd + "/new");
  EXPECT_TRUE(watcher.TakeEvents());
}

}  // namespace
}  // namespace quorva::platform
