// The shown directory taken away under the page: deleted, renamed, made
// unreadable. The page moves up to the nearest directory that is still
// there and shows its files. Renamed or moved, with the process's current
// directory to tell where it went, the page follows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "browser/core/directory_list.h"
#include "tests/core/fakes.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::BrowserFixture;

// A browser on root/files/deep/inner, which holds 30 files; root/files
// holds one file of its own.
struct Vanishing : ::testing::Test {
  Vanishing() {
    f.root.Write("files/kept.txt");
    MakeInner();
    f.drives.processDirectory = inner;
    f.Start();
    f.Ticks(1);
  }
  void MakeInner() {
    inner = f.root.MakeDir("files/deep/inner");
    for (int i = 0; i < 30; ++i) f.root.Write("files/deep/inner/n" + std::to_string(10 + i));
  }
  // The second page, row 3 chosen.
  void ToSecondPage() {
    f.browser->PageDown();
    f.browser->RowClick(3);
    f.Ticks(1);
    f.drives.calls.clear();
    ASSERT_EQ(f.state().TopIndex, 10);
  }
  BrowserFixture f;
  std::string inner;
};

TEST_F(Vanishing, ThePageMovesUpToTheNearestDirectoryStillThere) {
  const std::string deep = f.files + "/deep";
  struct Case {
    const char* what;
    std::function<void()> takeAway;
    std::string shown;
    std::string firstRow;
  } cases[] = {
      {"deleted", [&] { fs::remove_all(inner); }, deep, " "},
      {"its parent deleted", [&] { fs::remove_all(deep); }, f.files, " kept.txt"},
      {"renamed, with nothing to tell where", [&] { fs::rename(inner, deep + "/moved"); }, deep,
       " "},
      {"unreadable", [&] { f.directories.unenterable.insert(inner); }, deep, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToSecondPage();
    c.takeAway();
    f.browser->DirectoryContentsChanged();
    EXPECT_EQ(f.model().dir1Path, c.shown);
    EXPECT_EQ(f.browser->Files().Path(), c.shown);
    EXPECT_EQ(f.drives.calls, std::vector<std::string>{"dir " + c.shown});
    f.Ticks(1);
    EXPECT_EQ(f.state().TopIndex, 0);
    EXPECT_EQ(f.state().HighlightRow, 0);
    EXPECT_EQ(f.Caption(0), c.firstRow);
    EXPECT_EQ(f.state().CurrentFile, c.shown + "/" + c.firstRow.substr(1));

    // Put back for the next case, and return to it.
    f.directories.unenterable.clear();
    fs::remove_all(deep);
    MakeInner();
    ASSERT_TRUE(f.browser->EnterDirectory(inner));
    f.Ticks(1);
  }
}

TEST_F(Vanishing, AMovedDirectoryIsFollowedToWhereItStandsNow) {
  const std::string deep = f.files + "/deep";
  struct Case {
    const char* what;
    std::string from, to;    // what is renamed
    std::string currentNow;  // where the process's current directory says it is
    std::string shown;
    std::string firstRow;
  } cases[] = {
      {"a directory above renamed", deep, f.files + "/deep2", f.files + "/deep2/inner",
       f.files + "/deep2/inner", " n10"},
      {"itself renamed", inner, deep + "/moved", deep + "/moved", deep + "/moved", " n10"},
      {"moved where it cannot be entered", inner, deep + "/closed", deep + "/closed", deep, " "},
      {"gone since", inner, deep + "/moved", "", deep, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToSecondPage();
    fs::rename(c.from, c.to);
    f.directories.unenterable.insert(deep + "/closed");
    f.drives.currentNow = c.currentNow;
    f.browser->DirectoryContentsChanged();
    EXPECT_EQ(f.model().dir1Path, c.shown);
    EXPECT_EQ(f.drives.calls, std::vector<std::string>{"dir " + c.shown});
    // The list shows the new path's ancestors, as after a change of directory.
    EXPECT_EQ(f.model().dir1Entries, DirectoryLines(c.shown, f.browser->Files().Subdirectories()));
    f.Ticks(1);
    EXPECT_EQ(f.state().TopIndex, 0);
    EXPECT_EQ(f.Caption(0), c.firstRow);
    EXPECT_EQ(f.state().CurrentFile, c.shown + "/" + c.firstRow.substr(1));

    f.drives.currentNow.reset();
    fs::remove_all(f.files + "/deep2");
    fs::remove_all(deep);
    MakeInner();
    ASSERT_TRUE(f.browser->EnterDirectory(inner));
    f.Ticks(1);
  }
}

TEST_F(Vanishing, TheDirectoryListShowsWhatIsThere) {
  fs::rename(inner, f.files + "/deep/moved");
  f.browser->DirectoryContentsChanged();
  const DirEntryView last = f.model().dir1Entries.back();
  EXPECT_EQ(last.path, f.files + "/deep/moved");
  EXPECT_FALSE(last.open);
}

TEST_F(Vanishing, AChangeThatLeavesTheDirectoryKeepsThePage) {
  ToSecondPage();
  fs::remove(inner + "/n39");
  f.browser->DirectoryContentsChanged();
  EXPECT_EQ(f.model().dir1Path, inner);
  EXPECT_TRUE(f.drives.calls.empty());
  f.Ticks(1);
  EXPECT_EQ(f.state().TopIndex, 10);
  EXPECT_EQ(f.state().HighlightRow, 3);
  EXPECT_EQ(f.state().FileCount, 29);
}

}  // namespace
}  // namespace quorva
