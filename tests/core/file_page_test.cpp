// The page of 22 rows: paging, the buttons, the highlight and the colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

// What row i shows when the page starts at file top of count files.
std::string ExpectedCaption(int top, int count, int row) {
  // The row just after the last file holds a single space and the rows below it are empty. With
  // top 10 and 21 files, row 10 gives " f020.txt", row 11 gives " " and row 12 gives "".
  const int f = top + row;
  if (f > count) return "";
  if (f == count) return " ";
  char name[16];
  std::snprintf(name, sizeof name, " f%03d.txt", f);
  return name;
}

// Checks the blank rows too, so a caption left over from an earlier page fails the test.
void ExpectPage(const BrowserFixture& f, int top, int count) {
  for (int row = 0; row < kRowCount; ++row) {
    EXPECT_EQ(f.Caption(row), ExpectedCaption(top, count, row)) << "row " << row;
  }
}

TEST(FilePage, PagingThroughListingsOfEverySize) {
  struct Case {
    int files;
    int pageDowns;
    int top;
    bool up;
    bool down;  // once the page has stood for a tick
  };
  // A page moves by 10 files and shows 22 rows. In these cases the down button is on exactly when
  // row 21 is not empty: 21 files put the single space there, 20 files leave it empty. With 100
  // files, top 70 still has f091.txt in row 21, while at top 80 the space falls in row 20, so
  // further downs stay at 80.
  const Case cases[] = {
      {0, 0, 0, false, false},  {0, 1, 0, false, false},   {20, 0, 0, false, false},
      {20, 1, 0, false, false}, {21, 0, 0, false, true},   {21, 1, 10, true, false},
      {22, 0, 0, false, true},  {22, 1, 10, true, false},  {100, 0, 0, false, true},
      {100, 7, 70, true, true}, {100, 8, 80, true, false}, {100, 12, 80, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.files << " files, " << c.pageDowns << " down");
    BrowserFixture f;
    f.StartOn(c.files);
    for (int i = 0; i < c.pageDowns; ++i) {
      f.browser->PageDown();
      f.Ticks(1);
    }
    // The down button settles one tick after the page has moved, so it can be compared only after
    // this extra tick.
    f.Ticks(1);
    EXPECT_EQ(f.state().TopIndex, c.top);
    ExpectPage(f, c.top, c.files);
    EXPECT_EQ(f.model().command2Enabled, c.up);
    EXPECT_EQ(f.model().command3Enabled, c.down);
    EXPECT_EQ(f.state().HighlightRow, 0);
  }
}

TEST(FilePage, TheDownButtonFollowsOneTickLate) {
  BrowserFixture f;
  f.AddFiles(100);
  f.Start();
  f.Ticks(1);
  ASSERT_TRUE(f.model().command3Enabled);
  f.browser->PageDown();
  f.Ticks(1);
  // The first tick after a move shows the button off although 90 files still follow the new top;
  // the next tick turns it on. The up button has no such delay.
  EXPECT_FALSE(f.model().command3Enabled);
  EXPECT_TRUE(f.model().command2Enabled);
  f.Ticks(1);
  EXPECT_TRUE(f.model().command3Enabled);
}

TEST(FilePage, PageUpStopsAtTheTopAndMovesTheHighlightToRowZero) {
  BrowserFixture f;
  f.AddFiles(100);
  f.Start();
  f.Ticks(1);
  f.browser->RowClick(5);
  // The page is already at the top, so only the highlight has anywhere to go: from the clicked row
  // 5 to row 0.
  f.browser->PageUp();
  f.Ticks(1);
  EXPECT_EQ(f.state().TopIndex, 0);
  EXPECT_EQ(f.state().HighlightRow, 0);
  for (int i = 0; i < 3; ++i) {
    f.browser->PageDown();
    f.Ticks(1);
  }
  f.browser->PageUp();
  f.Ticks(1);
  EXPECT_EQ(f.state().TopIndex, 20);
  ExpectPage(f, 20, 100);
}

TEST(FilePage, ClickedRowIsHighlightedOnTheNextTickAndNamesCurrentFile) {
  BrowserFixture f;
  f.AddFiles(5);
  f.Start();
  f.Ticks(1);
  f.browser->RowClick(2);
  // A click alone leaves CurrentFile on the old row; the tick moves the highlight and the path
  // together.
  EXPECT_EQ(f.state().CurrentFile, f.files + "/f000.txt");
  f.Ticks(1);
  EXPECT_EQ(f.state().CurrentFile, f.files + "/f002.txt");
  EXPECT_EQ(f.model().komoku[2].back, kNavy);
  EXPECT_EQ(f.model().komoku[2].fore, kWhite);
  EXPECT_EQ(f.model().komoku[0].back, kWhite);
  f.browser->RowClick(9);  // an empty row
  f.Ticks(1);
  EXPECT_EQ(f.model().komoku[9].back, kNavy);
  // An empty row can be highlighted too, and then CurrentFile is the directory with a slash and no
  // file name.
  EXPECT_EQ(f.state().CurrentFile, f.files + "/");
}

TEST(FilePage, FirstMatchingUserExtensionGivesTheColour) {
  // Position in this list decides between several matches: README.TXT fits both "TXT" and "TX?"
  // and takes number 1, and b.DOC takes 2 rather than 5. The "[" and the empty entry match none of
  // the files, and do not keep the others from matching.
  BrowserFixture f({"TXT", "DOC", "TX?", "LZH", "DOC", "[", "", "GGG"});
  for (const char* name :
       {"A.TX1", "A.TXT.BAK", "b.DOC", "c.lzh", "d.LZH", "README.TXT", "readme.txt"})
    f.root.Write(std::string("files/") + name);
  f.Start();
  f.browser->RowClick(21);  // leaves every file row unselected
  f.Ticks(1);
  // Rows follow the listing's order, which puts b.DOC before README.TXT although R sorts before b
  // by bytes. A userExt of 0 means no match: "lzh" differs from "LZH" in case, and A.TXT.BAK does
  // not end in its ".TXT".
  const struct {
    const char* caption;
    Colour fore;
    int userExt;  // told to a screen reader
  } expected[] = {
      {" A.TX1", 0x00008080, 3},       {" A.TXT.BAK", kButtonText, 0}, {" b.DOC", 0x00FF0000, 2},
      {" c.lzh", kButtonText, 0},      {" d.LZH", 0x00008000, 4},      {" README.TXT", 0x000000FF, 1},
      {" readme.txt", kButtonText, 0}, {" ", kButtonText, 0},
  };
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(f.Caption(row), expected[row].caption);
    EXPECT_EQ(f.model().komoku[row].fore, expected[row].fore) << expected[row].caption;
    EXPECT_EQ(f.model().komoku[row].userExt, expected[row].userExt) << expected[row].caption;
    EXPECT_EQ(f.model().komoku[row].back, kWhite);
  }
  // The highlighted row shows no colour; a reader is still told its extension.
  f.browser->RowClick(0);
  f.Ticks(1);
  EXPECT_EQ(f.model().komoku[0].fore, kWhite);
  EXPECT_EQ(f.model().komoku[0].userExt, 3);
}

// Colours are set only by a redraw: captions that change between redraws
// keep the colours their rows had.
TEST(FilePage, ColoursWaitForARedraw) {
  BrowserFixture f({"txt", "b", "c", "d", "e", "f", "g", "h"});
  for (int i = 0; i < 10; ++i) f.root.Write("files/a" + std::to_string(i) + ".txt");
  for (int i = 10; i < 25; ++i) f.root.Write("files/b" + std::to_string(i) + ".doc");
  f.Start();
  f.Ticks(1);
  // Top 10 skips the ten .txt files, so row 1 now shows b11.doc, which matches no extension.
  f.browser->PageDown();
  f.Ticks(1);
  ASSERT_EQ(f.model().komoku[1].fore, kButtonText);
  f.browser->CategoryListFocus();
  f.Ticks(1);
  EXPECT_EQ(f.Caption(1), " a1.txt");
  EXPECT_EQ(f.model().komoku[1].fore, kButtonText);
  // The click asks for the redraw that the focus did not, and a1.txt gets the colour of the first
  // extension.
  f.browser->RowClick(0);
  f.Ticks(1);
  EXPECT_EQ(f.model().komoku[1].fore, 0x000000FF);
}

TEST(FilePage, AListingThatShrinksUnderALaterPageClearsEveryRow) {
  BrowserFixture f;
  f.AddFiles(100);
  f.Start();
  f.Ticks(1);
  for (int i = 0; i < 8; ++i) {
    f.browser->PageDown();
    f.Ticks(1);
  }
  ASSERT_EQ(f.state().TopIndex, 80);
  std::filesystem::remove_all(f.files);
  std::filesystem::create_directory(f.files);
  f.AddFiles(5);
  f.browser->DirectoryContentsChanged();
  f.Ticks(1);
  // The top is not pulled back to fit the five files. Row 0 stands for file 80, past the end, so
  // even the single space is absent, and paging up moves the usual 10 rows to 70.
  EXPECT_EQ(f.state().TopIndex, 80);
  for (int row = 0; row < kRowCount; ++row) EXPECT_EQ(f.Caption(row), "") << row;
  EXPECT_EQ(f.state().CurrentFile, f.files + "/");
  f.browser->PageUp();
  f.Ticks(1);
  EXPECT_EQ(f.state().TopIndex, 70);
}

// A reread keeps the highlight on its file while the file is on the shown
// page; otherwise the highlight keeps its row.
TEST(FilePage, ARereadKeepsTheHighlightOnItsFile) {
  struct Case {
    const char* name;
    int files, pageDowns, row;
    int added;            // files a00.txt ... sorted before the rest
    const char* removed;  // or nullptr
    int rowAfter;
    const char* fileAfter;
  };
  // The new row is the file's new index less the top. With 11 files added, f010.txt moves to index
  // 21, which is row 11 at top 10. With 25 added it moves to index 35, beyond the 22 rows, so row
  // 0 stays highlighted and now shows a10.txt.
  const Case cases[] = {
      {"a file before it moves it down", 40, 0, 5, 1, nullptr, 6, "f005.txt"},
      {"a file removed before it moves it up", 40, 0, 5, 0, "f001.txt", 4, "f005.txt"},
      {"a change after it leaves it", 40, 0, 5, 0, "f020.txt", 5, "f005.txt"},
      {"on a later page too", 40, 1, 0, 11, nullptr, 11, "f010.txt"},
      {"pushed off the page, the row stays", 40, 1, 0, 25, nullptr, 0, "a10.txt"},
      {"the file removed, the row stays", 40, 0, 5, 0, "f005.txt", 5, "f006.txt"},
      {"the row after the last file stays", 10, 0, 10, 1, nullptr, 10, "f009.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrowserFixture f;
    f.StartOn(c.files);
    for (int i = 0; i < c.pageDowns; ++i) f.browser->PageDown();
    f.browser->RowClick(c.row);
    f.Ticks(1);
    // Two padded digits keep the added names in numeric order, and "a" sorts them ahead of every
    // "f" file.
    for (int i = 0; i < c.added; ++i)
      f.root.Write("files/a" + std::to_string(100 + i).substr(1) + ".txt");
    if (c.removed) std::filesystem::remove(f.files + "/" + c.removed);
    f.browser->DirectoryContentsChanged();
    f.Ticks(1);
    EXPECT_EQ(f.state().HighlightRow, c.rowAfter);
    EXPECT_EQ(f.state().CurrentFile, f.files + "/" + c.fileAfter);
  }
}

}  // namespace
}  // namespace quorva
