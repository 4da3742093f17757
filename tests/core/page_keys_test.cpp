// The file page from the keyboard: the highlight moves by rows and pages as
// clicks on the rows and the arrows would move it.
#include <gtest/gtest.h>

#include <string>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

void Press(Browser& b, char key) {
  switch (key) {
    case 'd':
      b.RowDown();
      break;
    case 'u':
      b.RowUp();
      break;
    case 'D':
      b.PageDown();
      break;
    case 'U':
      b.PageUp();
      break;
    case 'h':
      b.FirstRow();
      break;
    case 'e':
      b.LastFile();
      break;
    default:
      FAIL() << key;
  }
}

TEST(PageKeys, MoveTheHighlightByRowsAndPages) {
  struct Case {
    const char* name;
    int files;
    const char* keys;  // d/u a row down/up, D/U a page, h Home, e End
    bool tickEach;     // a tick between keys, or all before one tick
    int top, row;
  };
  const Case cases[] = {
      {"down a row", 30, "dd", true, 0, 2},
      {"down to the row for the folder, no further", 3, "dddd", true, 0, 3},
      {"no files: the folder row only", 0, "ddu", true, 0, 0},
      {"down past the last row pages on to the next file", 40, "ddddddddddddddddddddddd", true, 10,
       13},
      {"row 21 holding the folder row stays", 21, "dddddddddddddddddddddd", true, 0, 21},
      {"up from the first row of a later page", 40, "Du", true, 0, 9},
      {"up at the very top stays", 40, "uu", true, 0, 0},
      {"page keys as the arrows", 100, "DDDU", true, 20, 0},
      {"end: the page where the down arrow stops", 100, "e", true, 80, 19},
      {"end with the last file shown stays on the page", 21, "e", true, 0, 20},
      {"end then home", 100, "eh", true, 0, 0},
      {"keys before one tick add up", 40, "ddddd", false, 0, 5},
      {"end then up before a tick", 100, "eu", false, 80, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrowserFixture f;
    f.StartOn(c.files);
    for (const char* k = c.keys; *k; ++k) {
      Press(*f.browser, *k);
      if (c.tickEach) f.Ticks(1);
    }
    f.Ticks(1);
    EXPECT_EQ(f.state().TopIndex, c.top);
    EXPECT_EQ(f.state().HighlightRow, c.row);
  }
}

// The category list's focus sends the page back to the top without a
// redraw: the keys start from the row still highlighted.
TEST(PageKeys, StartFromTheHighlightedRow) {
  BrowserFixture f;
  f.AddFiles(40);
  f.Start();
  f.browser->RowClick(6);
  f.Ticks(1);
  f.browser->CategoryListFocus();
  f.Ticks(1);
  f.browser->RowDown();
  f.Ticks(1);
  EXPECT_EQ(f.state().HighlightRow, 7);
}

TEST(PageKeys, EnterOpensTheHighlightedRow) {
  BrowserFixture f;
  f.StartOn(40);
  f.browser->RowDown();
  f.browser->OpenHighlighted();  // before the tick has moved the highlight
  f.browser->LastFile();
  f.Ticks(1);
  f.browser->RowDown();
  f.Ticks(1);
  f.browser->OpenHighlighted();  // the row that stands for the folder
  EXPECT_EQ(f.opener.opened, (std::vector<std::string>{f.files + "/f001.txt", f.files + "/"}));
}

}  // namespace
}  // namespace quorva
