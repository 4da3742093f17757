/*
 * Checks the path rules behind the drive selector and the directory list: which drive a path
 * belongs to, how a typed path becomes absolute, and which lines a directory shows. The paths are
 * literals, and no test here creates a directory.
 */
#include "browser/core/directory_list.h"

#include <gtest/gtest.h>

#include "browser/core/drives.h"

namespace quorva {
namespace {

TEST(DriveOf, TheLongestRootThatHoldsThePath) {
  const std::vector<Drive> drives = {{"/", "/"}, {"/media/usb", "usb"}, {"/media/usb/inner", "in"}};
  struct Case {
    const char* path;
    const char* expected;
  };
  // A root matches whole path components only, so /media/usbx falls to "/" and not to /media/usb.
  const Case cases[] = {
      {"/", "/"},
      {"/home/user", "/"},
      {"/media/usb", "/media/usb"},
      {"/media/usb/docs", "/media/usb"},
      {"/media/usbx", "/"},
      {"/media/usb/inner/a", "/media/usb/inner"},
  };
  for (const Case& c : cases) EXPECT_EQ(DriveOf(drives, c.path), c.expected) << c.path;
  // With no root above the path the result is empty.
  EXPECT_EQ(DriveOf({{"/media/usb", "usb"}}, "/home"), "");
}

TEST(NormalisedDirectory, AbsoluteWithoutTrailingSlash) {
  struct Case {
    const char* path;
    const char* expected;
  };
  // Relative paths start from /base, and ".." at the root stays there.
  const Case cases[] = {
      {"/", "/"},
      {"/home/", "/home"},
      {"/home//user/", "/home/user"},
      {"/a/b/../c", "/a/c"},
      {"/a/./b", "/a/b"},
      {"sub", "/base/sub"},
      {"..", "/"},
      {"/..", "/"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalisedDirectory(c.path, "/base"), c.expected) << c.path;
}

TEST(DirectoryLines, AncestorsThenTheDirectoryThenItsSubdirectories) {
  // The number is the depth; the flag marks the directory itself and its ancestors. The byte \xff
  // is not valid UTF-8 and must pass unchanged.
  const std::vector<DirEntryView> expected = {
      {"/", "/", 0, true},
      {"/home", "home", 1, true},
      {"/home/\xff", "\xff", 2, true},
      {"/home/\xff/a", "a", 3, false},
      {"/home/\xff/b", "b", 3, false},
  };
  EXPECT_EQ(DirectoryLines("/home/\xff", {"a", "b"}), expected);
  const std::vector<DirEntryView> root = {{"/", "/", 0, true}, {"/etc", "etc", 1, false}};
  EXPECT_EQ(DirectoryLines("/", {"etc"}), root);
}

}  // namespace
}  // namespace quorva
