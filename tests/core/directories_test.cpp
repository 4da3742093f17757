// Moving through drives and directories.
#include <gtest/gtest.h>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;
using Calls = std::vector<std::string>;

// A browser scrolled to its second page, with row 4 chosen, in a category.
struct Directories : ::testing::Test {
  Directories() {
    f.AddFiles(30);
    other = f.root.MakeDir("other");
    f.root.Write("other/x.txt");
    f.root.Write("other/y.doc");
    f.root.MakeDir("other/inner");
    f.Start();
    f.browser->CategoryListClick(1);  // text files
    f.Ticks(2);
    f.browser->PageDown();
    f.Ticks(1);
    f.browser->RowClick(4);
    f.Ticks(1);
    f.drives.calls.clear();
    // One read at start serves both the page and the directory list.
    EXPECT_EQ(f.directories.reads, Calls{f.files});
    f.directories.reads.clear();
  }
  BrowserFixture f;
  std::string other;
};

TEST_F(Directories, EnteringADirectoryShowsItsFilesFromTheTopInTheSameCategory) {
  const auto revision = f.model().dir1Revision;
  ASSERT_TRUE(f.browser->EnterDirectory(other + "/"));
  EXPECT_EQ(f.model().dir1Path, other);
  EXPECT_EQ(f.browser->Files().Path(), other);
  EXPECT_EQ(f.model().dir1Revision, revision + 1);
  EXPECT_EQ(f.model().dir1Entries.back().path, other + "/inner");
  EXPECT_EQ(f.drives.calls, Calls{"dir " + other});
  EXPECT_EQ(f.directories.reads, Calls{other});
  EXPECT_EQ(f.state().TopIndex, 0);
  EXPECT_EQ(f.state().SelectedRow, 0);
  EXPECT_TRUE(f.state().NeedsRedraw);
  f.Ticks(1);
  EXPECT_EQ(f.state().Category, 10);
  EXPECT_EQ(f.Caption(0), " x.txt");
  EXPECT_EQ(f.Caption(1), " y.doc");
  EXPECT_EQ(f.Caption(2), " ");
  EXPECT_EQ(f.state().HighlightRow, 0);
  EXPECT_EQ(f.state().CurrentFile, other + "/x.txt");
}

TEST_F(Directories, ARelativePathIsTakenFromTheShownDirectory) {
  ASSERT_TRUE(f.browser->EnterDirectory("../other/inner/.."));
  EXPECT_EQ(f.model().dir1Path, other);
}

TEST_F(Directories, EnteringTheShownDirectoryAgainKeepsThePage) {
  const auto revision = f.model().dir1Revision;
  EXPECT_TRUE(f.browser->EnterDirectory(f.files + "/"));
  EXPECT_EQ(f.model().dir1Revision, revision);
  EXPECT_EQ(f.state().TopIndex, 10);
  EXPECT_TRUE(f.drives.calls.empty());
  EXPECT_TRUE(f.directories.reads.empty());
}

TEST_F(Directories, ADirectoryThatCannotBeEnteredChangesNothing) {
  f.directories.unenterable.insert(other);
  const BrowserState before = f.state();
  const auto entries = f.model().dir1Entries;
  const auto revision = f.model().dir1Revision;
  EXPECT_FALSE(f.browser->EnterDirectory(other));
  EXPECT_FALSE(f.browser->EnterDirectory(f.root / "missing"));
  EXPECT_EQ(f.model().dir1Path, f.files);
  EXPECT_EQ(f.model().dir1Entries, entries);
  EXPECT_EQ(f.model().dir1Revision, revision);
  EXPECT_EQ(f.browser->Files().Path(), f.files);
  EXPECT_EQ(f.state().TopIndex, before.TopIndex);
  EXPECT_EQ(f.state().SelectedRow, before.SelectedRow);
  EXPECT_EQ(f.state().NeedsRedraw, before.NeedsRedraw);
  EXPECT_TRUE(f.drives.calls.empty());
  EXPECT_TRUE(f.directories.reads.empty());
}

TEST_F(Directories, ADriveOpensOnTheDirectoryItKeptAsCurrent) {
  f.drives.drives.push_back({f.root.path(), "tmp"});
  f.drives.kept[f.root.path()] = other;
  f.browser->DriveSelectorActive();
  f.browser->SelectDrive(f.root.path());
  EXPECT_EQ(f.model().drive1, f.root.path());
  EXPECT_EQ(f.model().dir1Path, other);
  EXPECT_EQ(f.drives.calls, (Calls{"dir " + other, "drive " + f.root.path()}));
  EXPECT_EQ(f.state().StackMode, Normal);
  EXPECT_EQ(f.state().TopIndex, 0);
}

// A drive with no medium: no message, the page stays, the selector shows
// the new drive, and the page is back at its first row.
TEST_F(Directories, ADriveThatCannotBeEnteredKeepsThePage) {
  f.drives.kept["/media/empty"] = "/media/empty";
  f.directories.unenterable.insert("/media/empty");
  f.browser->DriveSelectorActive();
  f.browser->SelectDrive("/media/empty");
  EXPECT_EQ(f.model().drive1, "/media/empty");
  EXPECT_EQ(f.model().dir1Path, f.files);
  EXPECT_EQ(f.drives.calls, Calls{"drive /media/empty"});
  EXPECT_EQ(f.state().StackMode, Normal);
  EXPECT_EQ(f.state().TopIndex, 0);
  EXPECT_EQ(f.state().SelectedRow, 4);
  f.Ticks(1);
  EXPECT_EQ(f.Caption(0), " f000.txt");
}

// The directory a drive kept was renamed or removed since: the drive opens
// on the nearest directory above it that is still there, as a shown
// directory that goes does, but never on one of another drive.
TEST_F(Directories, ADriveWhoseKeptDirectoryWentOpensOnTheNearestStillThere) {
  struct Case {
    const char* what;
    std::string kept;
    std::string shown;  // the page's directory afterwards
  } cases[] = {
      {"its parent still there", other + "/inner/gone", other + "/inner"},
      {"two levels gone", other + "/gone/deeper", other},
      {"the drive's root unreadable too", other + "/gone", f.files},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.drives.drives = {{"/", "/"}, {other, "other"}};
    f.Start();
    f.browser->PageDown();
    f.browser->RowClick(4);
    f.Ticks(1);
    f.drives.kept[other] = c.kept;
    f.directories.unenterable.clear();
    if (c.shown == f.files) f.directories.unenterable.insert(other);
    f.drives.calls.clear();
    f.browser->SelectDrive(other);
    EXPECT_EQ(f.model().drive1, other);
    EXPECT_EQ(f.model().dir1Path, c.shown);
    EXPECT_EQ(f.browser->Files().Path(), c.shown);
    EXPECT_EQ(f.state().TopIndex, 0);
    if (c.shown == f.files) {
      EXPECT_EQ(f.drives.calls, Calls{"drive " + other});
      continue;
    }
    EXPECT_EQ(f.drives.calls, (Calls{"dir " + c.shown, "drive " + other}));
    EXPECT_EQ(f.state().SelectedRow, 0);
    f.Ticks(1);
    EXPECT_EQ(f.state().CurrentFile, c.shown + "/" + f.Caption(0).substr(1));
  }
}

// The selector reports every pick, the drive already shown among them: that
// is no change of drive, so the page, its colours and the suspension stay.
TEST_F(Directories, PickingTheShownDriveAgainChangesNothing) {
  f.browser->DriveSelectorActive();
  const BrowserState before = f.state();
  f.browser->SelectDrive(f.model().drive1);
  EXPECT_EQ(f.state().StackMode, Suspended);
  EXPECT_EQ(f.state().TopIndex, before.TopIndex);
  EXPECT_EQ(f.state().SelectedRow, before.SelectedRow);
  EXPECT_EQ(f.state().NeedsRedraw, before.NeedsRedraw);
  EXPECT_TRUE(f.drives.calls.empty());
  EXPECT_TRUE(f.directories.reads.empty());
}

TEST_F(Directories, LeavingAMountedDriveMovesTheSelectorToTheDriveBelow) {
  f.drives.drives = {{"/", "/"}, {f.files, "files"}};
  f.Start();  // stands on the drive "files"
  ASSERT_EQ(f.model().drive1, f.files);
  ASSERT_TRUE(f.browser->EnterDirectory(other));
  EXPECT_EQ(f.model().drive1, "/");
}

TEST_F(Directories, ContentsChangedOnDiskKeepThePlace) {
  f.root.Write("files/f0105.txt");
  f.root.MakeDir("files/newdir");
  f.browser->DirectoryContentsChanged();
  EXPECT_TRUE(f.state().NeedsRedraw);
  EXPECT_EQ(f.model().dir1Entries.back().name, "newdir");
  EXPECT_EQ(f.directories.reads, Calls{f.files});
  f.Ticks(1);
  EXPECT_EQ(f.state().TopIndex, 10);
  // The file above the highlighted one moved it a row down.
  EXPECT_EQ(f.state().HighlightRow, 5);
  EXPECT_EQ(f.state().CurrentFile, f.files + "/f014.txt");
  EXPECT_EQ(f.state().FileCount, 31);
  EXPECT_EQ(f.Caption(1), " f0105.txt");
}

}  // namespace
}  // namespace quorva
