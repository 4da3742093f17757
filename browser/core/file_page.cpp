// The page of 22 rows: which names they show, their colours, the up and
// down buttons, and CurrentFile.
#include <algorithm>
#include <array>

#include "browser/core/browser.h"
#include "browser/core/match_pattern.h"
#include "browser/defs/ext_colours.h"

namespace quorva {
namespace {

// " " followed by name, written only when it differs, so an idle tick
// neither allocates nor copies.
void SetCaption(std::string& caption, const std::string& name) {
  if (caption.size() == name.size() + 1 && caption.front() == ' ' &&
      caption.compare(1, std::string::npos, name) == 0)
    return;
  caption.assign(1, ' ');
  caption.append(name);
}

}  // namespace

void Browser::RefreshPage() {
  state_.FileCount = files_.NameCount();
  // LastShown is still the previous tick's, so the down button lags a tick.
  model_.command2Enabled = state_.TopIndex > 0;
  model_.command3Enabled = state_.LastShown >= state_.TopIndex + kLastRow;
  WriteRows();
  if (state_.NeedsRedraw) ColourRows();
  FormPath(files_.NameAt(state_.TopIndex + state_.HighlightRow), state_.CurrentFile);
}

// A file created or removed on disk moves the names under the highlight; the
// highlight keeps to its file while that file is still on the shown page, so
// that the preview and a double-click do not turn to another file.
void Browser::RereadKeepingHighlight() {
  const std::string highlighted = files_.NameAt(state_.TopIndex + state_.SelectedRow);
  files_.Reread();
  if (highlighted.empty()) return;
  const int last = std::min(files_.NameCount() - 1, state_.TopIndex + kLastRow);
  for (int f = state_.TopIndex; f <= last; ++f) {
    if (files_.NameAt(f) == highlighted) {
      state_.SelectedRow = f - state_.TopIndex;
      return;
    }
  }
}

// The row after the last file shows a single space; rows below it are empty.
void Browser::WriteRows() {
  const int top = state_.TopIndex;
  state_.LastShown = std::min(state_.FileCount, top + kLastRow);
  for (int f = top; f <= state_.LastShown; ++f) {
    SetCaption(model_.komoku[static_cast<std::size_t>(f - top)].caption, files_.NameAt(f));
  }
  // A listing that shrank under a later page leaves no row written at all.
  const int firstEmpty = std::max(state_.LastShown - top + 1, 0);
  for (int row = firstEmpty; row < kRowCount; ++row) {
    model_.komoku[static_cast<std::size_t>(row)].caption.clear();
  }
}

// The first user extension that a name ends in gives its colour.
void Browser::ColourRows() {
  if (colourRevision_ != definitionsRevision_) {
    for (std::size_t k = 0; k < colourPatterns_.size(); ++k) {
      colourPatterns_[k].assign("*.");
      colourPatterns_[k].append(state_.UserExt[k]);
    }
    colourRevision_ = definitionsRevision_;
  }
  for (int i = 0; i < kRowCount; ++i) {
    RowView& row = model_.komoku[static_cast<std::size_t>(i)];
    row.userExt = 0;
    for (std::size_t k = 0; k < colourPatterns_.size(); ++k) {
      if (MatchPattern(row.caption, colourPatterns_[k])) {
        row.userExt = int(k) + 1;
        break;
      }
    }
    const bool highlighted = i == state_.SelectedRow;
    row.back = highlighted ? kNavy : kWhite;
    row.fore = highlighted     ? kWhite
               : row.userExt ? kExtColor[std::size_t(row.userExt - 1)]
                             : kButtonText;
  }
  state_.HighlightRow = state_.SelectedRow;
  state_.NeedsRedraw = false;
}

void Browser::RowClick(int index) {
  state_.SelectedRow = index;
  state_.NeedsRedraw = true;
}

void Browser::PageUp() {
  state_.TopIndex = state_.TopIndex < kPageStep ? 0 : state_.TopIndex - kPageStep;
  state_.NeedsRedraw = true;
  state_.SelectedRow = 0;
}

// Row 21 holds text (a single space counts) only when more may follow.
void Browser::PageDown() {
  if (!model_.komoku[kLastRow].caption.empty()) state_.TopIndex += kPageStep;
  state_.NeedsRedraw = true;
  state_.SelectedRow = 0;
}

}  // namespace quorva
