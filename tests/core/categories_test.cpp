// The category list: the two-tick change, user extensions and their patterns.
#include <gtest/gtest.h>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

constexpr int kImageRow = 2;
constexpr int kFirstUserRow = 5;

// Files f000.txt.. and one picture, so the two categories differ.
struct Categories : ::testing::Test {
  Categories() {
    f.AddFiles(40);
    f.root.Write("files/pic.bmp");
  }
  BrowserFixture f;
};

TEST_F(Categories, ANewCategoryShowsItsFilesOnTheSecondTick) {
  f.Start();
  f.Ticks(1);
  f.browser->PageDown();
  f.Ticks(1);
  f.browser->RowClick(4);
  f.Ticks(1);
  ASSERT_EQ(f.state().TopIndex, 10);

  f.browser->CategoryListClick(kImageRow);
  EXPECT_TRUE(f.state().NeedsRedraw);
  EXPECT_EQ(f.state().TopIndex, 0);
  EXPECT_EQ(f.state().SelectedRow, 0);
  EXPECT_EQ(f.state().Category, 1);

  f.Ticks(1);  // the old pattern once more, then the selection is read
  EXPECT_EQ(f.state().Category, 11);
  EXPECT_EQ(f.browser->Files().Pattern(), "*.*");
  EXPECT_EQ(f.Caption(0), " f000.txt");
  EXPECT_EQ(f.state().HighlightRow, 0);
  EXPECT_FALSE(f.state().NeedsRedraw);

  f.Ticks(1);  // the new pattern
  EXPECT_EQ(f.browser->Files().Pattern(), "*.bmp;*.jpg;*.gif;*.mag;*.wmf;*.emf");
  EXPECT_EQ(f.state().AppliedCategory, 11);
  EXPECT_EQ(f.state().TopIndex, 0);
  EXPECT_EQ(f.Caption(0), " pic.bmp");
  EXPECT_EQ(f.Caption(1), " ");
  EXPECT_EQ(f.state().CurrentFile, f.files + "/pic.bmp");
}

TEST_F(Categories, EachRowAppliesItsPattern) {
  struct Case {
    int row;
    int category;
    const char* pattern;
  };
  const Case cases[] = {
      {0, 1, "*.*"},
      {1, 10, "*.txt;*.doc;*.log"},
      {3, 12, "*.wav;*.mid;*.fm;*.rcp;*.smf"},
      {4, 13, "*.vbp;*.cls;*.bas;*.frm;*.mak;*.cwv;*.dll;*.ocx;*.vbx;*.frx"},
      {5, 2, "*.LZH"},
      {12, 9, "*.GGG"},
  };
  f.Start();
  for (const Case& c : cases) {
    f.browser->CategoryListClick(c.row);
    f.Ticks(2);
    EXPECT_EQ(f.state().Category, c.category) << "row " << c.row;
    EXPECT_EQ(f.browser->Files().Pattern(), c.pattern) << "row " << c.row;
  }
}

// Page 10 of the text files, in a user category of extension "txt".
BrowserFixture& ScrolledInUserCategory(BrowserFixture& f, const UserExtensions& ext) {
  SaveDefinitions(f.root / "Quorva.dat", ext);
  f.Start();
  f.browser->CategoryListClick(kFirstUserRow);
  f.Ticks(2);
  f.browser->PageDown();
  f.Ticks(1);
  return f;
}

// Without a pattern change there is no notification; step 2 alone resets
// the page, once, because the category applied differs.
TEST_F(Categories, TwoUserRowsWithOneExtensionChangeTheCategoryButNotThePattern) {
  ScrolledInUserCategory(f, {"txt", "txt", "c", "d", "e", "f", "g", "h"});
  ASSERT_EQ(f.state().TopIndex, 10);
  f.browser->CategoryListClick(kFirstUserRow + 1);
  f.Ticks(1);
  EXPECT_EQ(f.state().Category, 3);
  EXPECT_EQ(f.state().AppliedCategory, 2);
  f.browser->PageDown();
  f.Ticks(1);
  EXPECT_EQ(f.browser->Files().Pattern(), "*.txt");
  EXPECT_EQ(f.state().AppliedCategory, 3);
  EXPECT_EQ(f.state().TopIndex, 0);
  f.browser->PageDown();
  f.Ticks(1);
  EXPECT_EQ(f.state().TopIndex, 10);
}

TEST_F(Categories, ChangingTheChosenCategorysExtensionBringsThePageBack) {
  ScrolledInUserCategory(f, {"txt", "b", "c", "d", "e", "f", "g", "h"});
  ASSERT_EQ(f.state().TopIndex, 10);
  f.browser->AcceptDefinitions({"TXT", "b", "c", "d", "e", "f", "g", "h"});
  f.Ticks(1);
  EXPECT_EQ(f.browser->Files().Pattern(), "*.TXT");
  EXPECT_EQ(f.state().TopIndex, 0);
  EXPECT_EQ(f.model().list1Rows[kFirstUserRow], "TXT ﾌｧｲﾙのみ");
}

TEST_F(Categories, ChangingAnotherExtensionKeepsThePage) {
  ScrolledInUserCategory(f, {"txt", "b", "c", "d", "e", "f", "g", "h"});
  f.browser->AcceptDefinitions({"txt", "B", "c", "d", "e", "f", "g", "h"});
  f.Ticks(1);
  EXPECT_EQ(f.state().TopIndex, 10);
  EXPECT_EQ(f.model().list1Rows[kFirstUserRow + 1], "B ﾌｧｲﾙのみ");
}

TEST_F(Categories, AnEmptyExtensionListsNamesWithoutADot) {
  f.root.Write("files/README");
  SaveDefinitions(f.root / "Quorva.dat", {"", "b", "c", "d", "e", "f", "g", "h"});
  f.Start();
  f.browser->CategoryListClick(kFirstUserRow);
  f.Ticks(2);
  EXPECT_EQ(f.model().list1Rows[kFirstUserRow], " ﾌｧｲﾙのみ");
  EXPECT_EQ(f.browser->Files().Pattern(), "*.");
  EXPECT_EQ(f.Caption(0), " README");
  EXPECT_EQ(f.Caption(1), " ");
}

// Gaining the focus returns to the first page, but the colours and the
// highlight wait for the next event that asks for a redraw.
TEST_F(Categories, FocusReturnsToTheTopWithoutRecolouring) {
  f.Start();
  f.Ticks(1);
  f.browser->PageDown();
  f.Ticks(1);
  f.browser->RowClick(3);
  f.Ticks(1);
  f.browser->CategoryListFocus();
  f.Ticks(1);
  EXPECT_EQ(f.state().TopIndex, 0);
  EXPECT_EQ(f.state().SelectedRow, 0);
  EXPECT_EQ(f.state().HighlightRow, 3);
  EXPECT_EQ(f.model().komoku[3].back, kNavy);
  EXPECT_EQ(f.model().komoku[0].back, kWhite);
  EXPECT_EQ(f.state().CurrentFile, f.files + "/f003.txt");
}

}  // namespace
}  // namespace quorva
