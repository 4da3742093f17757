/*
 * Checks that a current directory is remembered for each drive while the process has only one, and
 * that changing the drive or directory moves the real process directory. Because that directory is
 * shared by the whole process, the tests note it first and put it back at the end. Directories
 * made on the spot stand in for mounted disks, so a drive here is just a path given to the
 * constructor or to DrivesChanged.
 */
#include "browser/ui/mounted_drives.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace quorva::ui {
namespace {

// Each drive keeps the directory it was last current in, as a lettered drive does.
TEST(MountedDrives, EachDriveKeepsItsOwnCurrentDirectory) {
  const auto old = std::filesystem::current_path();
  testing::TempDir disk;
  const std::string sub = disk.MakeDir("a/b");
  // Must come before the constructor, which takes the process directory as the current one of its
  // drive; "/" would otherwise start wherever the test was run.
  std::filesystem::current_path("/");
  MountedDrives drives({"/", disk.path()});

  EXPECT_EQ(drives.ListDrives(), (std::vector<Drive>{{"/", "/"}, {disk.path(), disk.path()}}));
  EXPECT_EQ(drives.CurrentDirectoryOn(disk.path()), disk.path());  // its root at first
  EXPECT_EQ(drives.CurrentDirectoryOn("/"), "/");

  // sub lies below both "/" and the disk's path. It counts for the disk, the nearer of the two,
  // and "/" keeps its own directory.
  ASSERT_TRUE(drives.SetCurrentDirectory(sub));
  EXPECT_EQ(drives.ProcessDirectory(), sub);
  EXPECT_EQ(drives.CurrentDirectoryOn(disk.path()), sub);
  EXPECT_EQ(drives.CurrentDirectoryOn("/"), "/");

  ASSERT_TRUE(drives.SetCurrentDrive("/"));
  EXPECT_EQ(drives.ProcessDirectory(), "/");
  // Coming back to the drive leads to sub, where it was left, and not to its root.
  ASSERT_TRUE(drives.SetCurrentDrive(disk.path()));
  EXPECT_EQ(drives.ProcessDirectory(), sub);

  // A change that fails leaves the remembered directory as it was.
  EXPECT_FALSE(drives.SetCurrentDirectory(disk / "missing"));
  EXPECT_EQ(drives.CurrentDirectoryOn(disk.path()), sub);
  std::filesystem::current_path(old);
}

// A disk unmounted and mounted again may be another disk: it opens at its root.
TEST(MountedDrives, ADriveThatWentForgetsItsDirectoryAndANewOneKeepsItsOwn) {
  const auto old = std::filesystem::current_path();
  testing::TempDir disk, usb;
  const std::string onDisk = disk.MakeDir("a");
  const std::string onUsb = usb.MakeDir("b");
  std::filesystem::current_path("/");
  MountedDrives drives({"/", disk.path()});
  ASSERT_TRUE(drives.SetCurrentDirectory(onDisk));

  // The disk goes while the process still stands in onDisk. That path now lies below "/" alone,
  // yet "/" must not take it over, as the last check of this step shows.
  drives.DrivesChanged(DrivesAt({"/", usb.path()}));
  EXPECT_EQ(drives.ListDrives(), DrivesAt({"/", usb.path()}));
  ASSERT_TRUE(drives.SetCurrentDirectory(onUsb));
  EXPECT_EQ(drives.CurrentDirectoryOn(usb.path()), onUsb);
  EXPECT_EQ(drives.CurrentDirectoryOn("/"), "/");

  // The usb drive is in the old and the new list and so keeps onUsb; the disk was missing from one
  // and starts afresh.
  drives.DrivesChanged(DrivesAt({"/", disk.path(), usb.path()}));
  EXPECT_EQ(drives.CurrentDirectoryOn(disk.path()), disk.path());
  EXPECT_EQ(drives.CurrentDirectoryOn(usb.path()), onUsb);
  std::filesystem::current_path(old);
}

TEST(MountedDrives, StartsOnTheProcessDirectoryForItsDrive) {
  const auto old = std::filesystem::current_path();
  testing::TempDir disk;
  const std::string sub = disk.MakeDir("x");
  std::filesystem::current_path(sub);
  MountedDrives drives({"/", disk.path()});
  EXPECT_EQ(drives.CurrentDirectoryOn(disk.path()), sub);
  std::filesystem::current_path(old);
}

// The kernel follows the current directory through renames above it; a
// path through a link stays as it was given until something moves.
TEST(MountedDrives, TellsWhereTheCurrentDirectoryStandsNow) {
  namespace fs = std::filesystem;
  const auto old = fs::current_path();
  testing::TempDir disk;
  const std::string sub = disk.MakeDir("a/b");
  fs::create_directory_symlink(sub, disk / "link");
  MountedDrives drives({"/"});

  ASSERT_TRUE(drives.SetCurrentDirectory(sub));
  // Three kinds of answer are told apart here: a path, nullopt when the path asked about is not
  // the current directory, and an empty string when that directory no longer exists.
  EXPECT_EQ(drives.CurrentDirectoryNow(sub), sub);
  EXPECT_EQ(drives.CurrentDirectoryNow(disk.path()), std::nullopt);  // not the current one
  fs::rename(disk / "a", disk / "a2");
  // Asked by the old name, it answers with the new one.
  EXPECT_EQ(drives.CurrentDirectoryNow(sub), disk / "a2/b");

  ASSERT_TRUE(drives.SetCurrentDirectory(disk / "a2/b"));
  // The link still names a/b, which the rename took away, so it is made anew.
  fs::remove(disk / "link");
  fs::create_directory_symlink(disk / "a2/b", disk / "link");
  ASSERT_TRUE(drives.SetCurrentDirectory(disk / "link"));
  EXPECT_EQ(drives.CurrentDirectoryNow(disk / "link"), disk / "link");
  fs::remove(disk / "a2/b");
  EXPECT_EQ(drives.CurrentDirectoryNow(disk / "link"), "");  // gone

  EXPECT_FALSE(drives.SetCurrentDirectory(disk / "missing"));
  // The failed change did not make this path the current one, hence nullopt and not the empty
  // string.
  EXPECT_EQ(drives.CurrentDirectoryNow(disk / "missing"), std::nullopt);
  fs::current_path(old);
}

}  // namespace
}  // namespace quorva::ui
