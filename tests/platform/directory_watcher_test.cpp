#include "platform/files/directory_watcher.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <thread>

#include "tests/support/held.h"
#include "tests/support/temp_dir.h"

namespace quorva::platform {
namespace {

// This process's inotify descriptors, and the inodes (in hex, as the kernel
// tells them) that their watches watch.
struct InotifyUse {
  int descriptors = 0;
  std::multiset<std::string> inodes;
};

InotifyUse Inotify() {
  InotifyUse use;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(fd.path(), error) != "anon_inode:inotify") continue;
    ++use.descriptors;
    std::ifstream info("/proc/self/fdinfo/" + fd.path().filename().string());
    for (std::string line; std::getline(info, line);)
      if (line.starts_with("inotify"))
        use.inodes.insert(line.substr(line.find("ino:") + 4,
                                      line.find(' ', line.find("ino:")) - line.find("ino:") - 4));
  }
  return use;
}

std::string InodeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  std::ostringstream hex;
  hex << std::hex << info.st_ino;
  return hex.str();
}

bool Eventually(const std::function<bool()>& holds) {
  for (int i = 0; i < 2000 && !holds(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return holds();
}

// Holds the add of path's watches on its worker, as a slow disk would.
std::function<void(const std::string&)> HoldingAddOf(const std::string& path,
                                                     const testing::Held& held) {
  return [path, wait = held.Waiter()](const std::string& adding) {
    if (adding == path) wait();
  };
}

// A watch that comes after another directory is watched is taken back as
// soon as it comes; a directory above both stays watched for the one shown.
TEST(DirectoryWatcher, AWatchThatComesForADirectoryLeftIsTakenBack) {
  testing::TempDir left, shown;
  testing::Held held;
  DirectoryWatcher watcher(nullptr, HoldingAddOf(left.path(), held));
  watcher.Watch(left.path());
  watcher.Watch(shown.path());  // not waited for: the action's wait went to the first
  ASSERT_TRUE(Eventually([&] { return Inotify().inodes.count(InodeOf(shown.path())) == 1; }));
  const std::multiset<std::string> watchedForShown = Inotify().inodes;

  held.Release();
  ASSERT_TRUE(Eventually([&] { return Inotify().inodes.count(InodeOf(left.path())) == 1; }))
      << "the late watch never came";
  // Its arrival is told to the window's thread, which takes it back.
  EXPECT_TRUE(Eventually([&] {
    QCoreApplication::sendPostedEvents();
    return Inotify().inodes == watchedForShown;
  })) << "the late watch stays";
}

// A change that comes after a late watch was added, before the window's
// thread has taken it, is not passed over.
TEST(DirectoryWatcher, AChangeBeforeALateWatchIsTakenCounts) {
  testing::TempDir dir;
  testing::Held held;
  DirectoryWatcher watcher(nullptr, HoldingAddOf(dir.path(), held));
  watcher.Watch(dir.path());
  held.Release();
  ASSERT_TRUE(Eventually([&] { return Inotify().inodes.count(InodeOf(dir.path())) == 1; }));
  dir.Write("new.txt");
  EXPECT_TRUE(watcher.TakeEvents());
}

// The descriptor goes with the watcher, but only once no worker can still
// add a watch to it: a file opened meanwhile could have its number.
TEST(DirectoryWatcher, ItsDescriptorClosesOnceNoWorkerCanUseIt) {
  testing::TempDir dir;
  const int before = Inotify().descriptors;
  testing::Held held;
  auto watcher = std::make_unique<DirectoryWatcher>(nullptr, HoldingAddOf(dir.path(), held));
  watcher->Watch(dir.path());
  watcher.reset();
  EXPECT_EQ(Inotify().descriptors, before + 1) << "closed under a worker that still adds to it";
  held.Release();
  EXPECT_TRUE(Eventually([&] { return Inotify().descriptors == before; }))
      << "the descriptor stays open for good";
}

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

// The directory itself taken away or closed: the browser must look again
// and move off it.
TEST(DirectoryWatcher, ReportsTheDirectoryDeletedRenamedOrClosed) {
  testing::TempDir dir;
  const std::pair<const char*, std::function<void(const std::string&)>> changes[] = {
      {"deleted", [](const std::string& path) { std::filesystem::remove(path); }},
      {"renamed", [&](const std::string& path) { std::filesystem::rename(path, dir / "renamed"); }},
      {"closed",
       [](const std::string& path) {
         std::filesystem::permissions(path, std::filesystem::perms::none);
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const std::string shown = dir.MakeDir("shown");
    DirectoryWatcher watcher;
    watcher.Watch(shown);
    change(shown);
    EXPECT_TRUE(watcher.TakeEvents());
    // Opened again, for a user other than root to take it away.
    std::error_code gone;
    std::filesystem::permissions(shown, std::filesystem::perms::owner_all, gone);
    std::filesystem::remove_all(dir / "renamed");
    std::filesystem::remove_all(shown);
  }
}

// Nothing happens inside the directory when one above it moves; the
// browser must look where it went.
TEST(DirectoryWatcher, ReportsADirectoryAboveRenamed) {
  testing::TempDir dir;
  const std::string shown = dir.MakeDir("live/deep/inner");
  dir.MakeDir("live/other");
  DirectoryWatcher watcher;
  watcher.Watch(shown);
  std::filesystem::rename(dir / "live/other", dir / "live/other2");  // beside it: no news
  EXPECT_FALSE(watcher.TakeEvents());
  std::filesystem::rename(dir / "live/deep", dir / "live/deep2");
  EXPECT_TRUE(watcher.TakeEvents());
  std::filesystem::rename(dir / "live", dir / "live2");
  EXPECT_TRUE(watcher.TakeEvents());
  dir.Write("live2/deep2/inner/seen.txt");  // still watched where it went
  EXPECT_TRUE(watcher.TakeEvents());
}

// The browser stays on a path whose directory was replaced: what now
// stands there is watched, and the one moved away is not.
TEST(DirectoryWatcher, FollowsTheDirectoryMadeAnewAtThePath) {
  testing::TempDir dir;
  const std::string shown = dir.MakeDir("shown");
  DirectoryWatcher watcher;
  watcher.Watch(shown);
  std::filesystem::rename(shown, dir / "old");
  dir.MakeDir("shown");
  EXPECT_TRUE(watcher.TakeEvents());
  dir.Write("old/ignored.txt");
  EXPECT_FALSE(watcher.TakeEvents());
  dir.Write("shown/seen.txt");
  EXPECT_TRUE(watcher.TakeEvents());

  std::filesystem::remove_all(shown);
  dir.MakeDir("shown");
  EXPECT_TRUE(watcher.TakeEvents());
  dir.Write("shown/seen.txt");
  EXPECT_TRUE(watcher.TakeEvents());
}

// The event loop's turn hands the watcher what the kernel queued; no timer
// is waited for.
TEST(DirectoryWatcher, AChangeSoonAfterTheLastReportIsHeldNotLost) {
  testing::TempDir dir;
  DirectoryWatcher watcher;
  QSignalSpy changed(&watcher, &DirectoryWatcher::changed);
  watcher.Watch(dir.path());
  dir.Write("first.txt");
  QCoreApplication::processEvents();
  EXPECT_EQ(changed.count(), 1);  // a quiet directory: reported at once
  EXPECT_FALSE(watcher.ChangeHeld());

  dir.Write("second.txt");
  QCoreApplication::processEvents();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(watcher.ChangeHeld());
  EXPECT_TRUE(watcher.TakeEvents());  // still queued

  watcher.Watch(dir.path());  // watched anew: nothing held
  EXPECT_FALSE(watcher.ChangeHeld());
}

TEST(DirectoryWatcher, IgnoresPermissionsOfTheFilesInside) {
  testing::TempDir dir;
  const std::string file = dir.Write("a.txt");
  DirectoryWatcher watcher;
  watcher.Watch(dir.path());
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_FALSE(watcher.TakeEvents());
}

TEST(DirectoryWatcher, ReportsItsFileSystemUnmounted) {
  testing::TempDir dir;
  if (::geteuid() != 0 || ::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "mounting a file system needs root";
  DirectoryWatcher watcher;
  watcher.Watch(dir.path());
  ASSERT_EQ(::umount(dir.path().c_str()), 0);
  EXPECT_TRUE(watcher.TakeEvents());
  dir.Write("beneath.txt");  // the directory under the mount is watched now
  EXPECT_TRUE(watcher.TakeEvents());
}

}  // namespace
}  // namespace quorva::platform
