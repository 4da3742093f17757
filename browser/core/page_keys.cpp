// The file page from the keyboard. Each key runs the operations that clicks
// on the rows and on the arrows run, so it shows what those clicks show.
#include <algorithm>

#include "browser/core/browser.h"

namespace quorva {

// A key moves from the row the next redraw highlights, or from the one
// highlighted when no redraw is owed: the category list's focus moves the
// chosen row back to the top without a redraw, and the highlight stays.
int Browser::KeyRow() const {
  return state_.NeedsRedraw ? state_.SelectedRow : state_.HighlightRow;
}

// The rows a key reaches hold the files and, after the last, the row that
// stands for the folder itself.
void Browser::RowDown() {
  const int row = KeyRow();
  if (state_.TopIndex + row + 1 > state_.FileCount) return;
  if (row < kLastRow) {
    RowClick(row + 1);
    return;
  }
  PageDown();
  RowClick(row + 1 - kPageStep);
}

void Browser::RowUp() {
  const int row = KeyRow();
  if (row > 0) {
    RowClick(std::min(row - 1, std::max(state_.FileCount - state_.TopIndex, 0)));
    return;
  }
  if (state_.TopIndex == 0) return;
  PageUp();
  RowClick(kPageStep - 1);
}

void Browser::FirstRow() {
  while (state_.TopIndex > 0) PageUp();
  RowClick(0);
}

// A last file off the page is found where clicks on the down arrow, a tick
// apart, would stop: each pages on while row 21 holds text.
void Browser::LastFile() {
  const int last = std::max(state_.FileCount - 1, 0);
  if (last < state_.TopIndex || last > state_.TopIndex + kLastRow) {
    while (state_.TopIndex > last) PageUp();
    while (state_.FileCount >= state_.TopIndex + kLastRow) state_.TopIndex += kPageStep;
  }
  RowClick(last - state_.TopIndex);
}

void Browser::OpenHighlighted() {
  RowClick(KeyRow());
  OpenSelected();
}

}  // namespace quorva
