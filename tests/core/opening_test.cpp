// Opening the chosen row: a file, or the shown directory itself.
#include <gtest/gtest.h>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

// RowClick only records the choice, and CurrentFile moves at the next tick. Opening before that
// tick must therefore use the clicked row and bring CurrentFile along itself.
TEST(OpenSelected, OpensTheChosenRowBeforeTheHighlightFollows) {
  BrowserFixture f;
  f.AddFiles(30);
  f.Start();
  f.Ticks(1);
  f.browser->RowClick(3);
  f.browser->OpenSelected();
  EXPECT_EQ(f.opener.opened, std::vector<std::string>{f.files + "/f003.txt"});
  EXPECT_EQ(f.state().CurrentFile, f.files + "/f003.txt");
  f.Ticks(1);
  EXPECT_EQ(f.state().CurrentFile, f.files + "/f003.txt");
}

TEST(OpenSelected, OnALaterPageOpensTheFileOfThatPage) {
  BrowserFixture f;
  f.AddFiles(40);
  f.Start();
  f.Ticks(1);
  f.browser->PageDown();
  f.Ticks(1);
  f.browser->PageDown();
  f.Ticks(1);
  // Each page down moves the top by 10, so row 3 stands for index 20 + 3, which is f023.txt.
  ASSERT_EQ(f.state().TopIndex, 20);
  f.browser->RowClick(3);
  f.browser->OpenSelected();
  EXPECT_EQ(f.opener.opened.back(), f.files + "/f023.txt");
}

TEST(OpenSelected, ARowWithoutAFileOpensTheDirectory) {
  // Two files fill rows 0 and 1.
  for (int row : {2, 21}) {  // the single space, an empty row
    BrowserFixture f;
    f.AddFiles(2);
    f.Start();
    f.Ticks(1);
    f.browser->RowClick(row);
    f.browser->OpenSelected();
    EXPECT_EQ(f.opener.opened, std::vector<std::string>{f.files + "/"}) << row;
  }
}

TEST(OpenSelected, InTheRootDirectoryThePathHasOneSlash) {
  BrowserFixture f;
  // Other directories get a slash appended, but the root already ends in one. Row 21 is past its
  // files as long as it holds at most 21.
  f.drives.processDirectory = "/";
  f.Start();
  f.Ticks(1);
  f.browser->RowClick(21);
  f.browser->OpenSelected();
  EXPECT_EQ(f.opener.opened, std::vector<std::string>{"/"});
  f.Ticks(1);
  EXPECT_EQ(f.state().CurrentFile, "/");
}

}  // namespace
}  // namespace quorva
