// Construction and StartUp: where the browser stands before its first tick.
#include <gtest/gtest.h>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

// The program's folder may come with or without a trailing slash. AppDir ends in exactly one
// either way, since the path of Quorva.dat is formed by appending the name to it.
TEST(StartUp, FindsQuorvaDatBesideTheProgramWithOneSlash) {
  for (const char* suffix : {"", "/"}) {
    BrowserFixture f;
    f.Start(f.root.path() + suffix);
    EXPECT_EQ(f.state().AppDir, f.root.path() + "/");
    EXPECT_EQ(f.state().DefsPath, f.root.path() + "/Quorva.dat");
    EXPECT_EQ(f.state().UserExt, testing::kExtensions);
  }
}

TEST(StartUp, MissingQuorvaDatIsAnErrorThatNamesTheFile) {
  BrowserFixture f;
  // The fixture supplies a Quorva.dat, so it has to go before Start reads it.
  std::filesystem::remove(f.root / "Quorva.dat");
  try {
    f.Start();
    FAIL() << "no error";
  } catch (const DefinitionsError& e) {
    EXPECT_NE(std::string(e.what()).find("Quorva.dat"), std::string::npos) << e.what();
  }
}

// The window comes up before a large directory is read: the page stays
// empty until the listing comes, which it then shows as after a change of
// the directory's contents.
TEST(StartUp, ADirectoryStillBeingReadFillsThePageWhenItsListingComes) {
  for (bool changedMeanwhile : {false, true}) {
    SCOPED_TRACE(changedMeanwhile ? "changed while being read" : "unchanged");
    BrowserFixture f;
    f.AddFiles(30);
    f.root.MakeDir("files/sub");
    // The fake now holds back the listing of this directory. Ticks go on meanwhile with no files
    // and a blank first row.
    f.directories.stillReading.insert(f.files);
    f.Start();
    f.Ticks(2);
    EXPECT_TRUE(f.browser->ListingComing());
    EXPECT_TRUE(f.directories.reads.empty());  // nothing waits for the read
    EXPECT_EQ(f.state().FileCount, 0);
    EXPECT_EQ(f.Caption(0), " ");  // the row past the last name
    // The directory list ends with the folder itself, as its subfolder is not known yet.
    EXPECT_EQ(f.model().dir1Entries.back().path, f.files);
    if (changedMeanwhile) f.browser->DirectoryContentsChanged();

    // The listing may come now, and the next tick takes it in.
    f.directories.stillReading.clear();
    f.Ticks(1);
    EXPECT_FALSE(f.browser->ListingComing());
    // A change seen meanwhile may have come after the read passed its name.
    EXPECT_EQ(f.directories.reads.size(), changedMeanwhile ? 2u : 1u);
    EXPECT_EQ(f.state().FileCount, 30);
    EXPECT_EQ(f.Caption(0), " f000.txt");
    EXPECT_EQ(f.model().komoku[0].back, kNavy);
    EXPECT_EQ(f.model().dir1Entries.back().name, "sub");
    f.Ticks(1);
    EXPECT_TRUE(f.model().command3Enabled);
  }
}

// Before the first tick the list holds All Files and the eight user extensions, nine rows in all.
// The four built-in groups join it with the first tick.
TEST(StartUp, StandsOnTheProcessDirectoryWithNineCategoryRows) {
  BrowserFixture f;
  f.root.MakeDir("files/sub");
  // Both roots contain the directory, and the deeper one is expected as the selected drive.
  f.drives.drives = {{"/", "/"}, {f.root.path(), "tmp"}};
  f.Start();
  const MainWindowModel& m = f.model();
  EXPECT_EQ(m.dir1Path, f.files);
  EXPECT_EQ(m.drive1, f.root.path());
  EXPECT_EQ(m.drives, f.drives.drives);
  EXPECT_EQ(m.dir1Entries.back().path, f.files + "/sub");
  EXPECT_EQ(f.browser->Files().Pattern(), "*.*");
  ASSERT_EQ(m.list1Rows.size(), 9u);
  EXPECT_EQ(m.list1Rows[0], "All Files");
  EXPECT_EQ(m.list1Rows[1], "LZH ﾌｧｲﾙのみ");
  EXPECT_EQ(m.list1Rows[8], "GGG ﾌｧｲﾙのみ");
  EXPECT_EQ(m.list1Selected, 0);
  EXPECT_EQ(f.state().StackMode, Normal);
  EXPECT_EQ(f.state().Category, 1);
  // Differs from Category, so the first tick still has a category to apply.
  EXPECT_EQ(f.state().AppliedCategory, 0);
  EXPECT_TRUE(f.state().NeedsRedraw);
}

// LastShown is the file count up to 21 and stays there. The down button follows it: 20 files leave
// it off, while 21 and 40 both turn it on. The up button stays off at the top of the list.
TEST(StartUp, CountsTheFilesAndSetsTheDownButtonOfTheFirstTick) {
  struct Case {
    int files;
    int lastShown;
    bool down;
  };
  for (const Case& c :
       {Case{0, 0, false}, Case{20, 20, false}, Case{21, 21, true}, Case{40, 21, true}}) {
    BrowserFixture f;
    f.AddFiles(c.files);
    f.Start();
    EXPECT_EQ(f.state().FileCount, c.files);
    EXPECT_EQ(f.state().LastShown, c.lastShown);
    f.Ticks(1);
    EXPECT_EQ(f.model().command3Enabled, c.down) << c.files << " files";
    EXPECT_FALSE(f.model().command2Enabled);
  }
}

// The four built-in groups go in between All Files and the user extensions, which moves LZH from
// row 1 to row 5. The selection stays on row 0, and Category counts from 1, so All Files is
// category 1. Applying it also clears the redraw and highlights the first file.
TEST(FirstTick, WritesTheThirteenCategoryRowsAndAppliesAllFiles) {
  BrowserFixture f;
  f.AddFiles(2);
  f.Start();
  f.Ticks(1);
  const std::vector<std::string> expected = {
      "All Files",    "ﾃｷｽﾄ関係",     "画像関係",     "音関係",       "VB関係",
      "LZH ﾌｧｲﾙのみ", "AAA ﾌｧｲﾙのみ", "BBB ﾌｧｲﾙのみ", "CCC ﾌｧｲﾙのみ", "DDD ﾌｧｲﾙのみ",
      "EEE ﾌｧｲﾙのみ", "FFF ﾌｧｲﾙのみ", "GGG ﾌｧｲﾙのみ",
  };
  EXPECT_EQ(f.model().list1Rows, expected);
  EXPECT_EQ(f.model().list1Selected, 0);
  EXPECT_EQ(f.state().Category, 1);
  EXPECT_EQ(f.state().AppliedCategory, 1);
  EXPECT_EQ(f.browser->Files().Pattern(), "*.*");
  EXPECT_FALSE(f.state().NeedsRedraw);
  EXPECT_EQ(f.Caption(0), " f000.txt");
  EXPECT_EQ(f.model().komoku[0].back, kNavy);
  EXPECT_EQ(f.state().CurrentFile, f.files + "/f000.txt");
}

// Counts are not 16-bit: a directory of more than 32767 files is listed whole.
TEST(StartUp, CountsMoreFilesThanSixteenBitsHold) {
  BrowserFixture f;
  // Numbering from 100000 gives every name six digits, so sorting by text is sorting by number and
  // index 32999 must be 132999. The count of 33000 is just past the 16-bit limit of 32767.
  for (int i = 0; i < 33000; ++i) f.root.Write("files/" + std::to_string(100000 + i));
  f.Start();
  EXPECT_EQ(f.state().FileCount, 33000);
  EXPECT_EQ(f.browser->Files().NameAt(32999), "132999");
}

}  // namespace
}  // namespace quorva
