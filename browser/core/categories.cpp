// The category steps of the tick and the operations of the category list.
#include <array>

#include "browser/core/browser.h"
#include "browser/core/category_table.h"

namespace quorva {
namespace {

// The category number is not the row number: rows 1 to 4 hold categories 10 to 13, because 2 to 9
// belong to the user extensions.
struct FixedCategory {
  const char* text;
  int category;
  const char* pattern;
};

// List rows 0 to 4; rows 5 to 12 are formed from the user extensions.
constexpr std::array<FixedCategory, 5> kFixed = {{
    {kAllFilesText, kAllFiles, "*.*"},
    {"ﾃｷｽﾄ関係", 10, "*.txt;*.doc;*.log"},
    {"画像関係", kImageFiles, "*.bmp;*.jpg;*.gif;*.mag;*.wmf;*.emf"},
    {"音関係", 12, "*.wav;*.mid;*.fm;*.rcp;*.smf"},
    {"VB関係", 13, "*.vbp;*.cls;*.bas;*.frm;*.mak;*.cwv;*.dll;*.ocx;*.vbx;*.frx"},
}};
constexpr int kFirstUserRow = static_cast<int>(kFixed.size());

// Row must be 5 to 12, giving ext[0] to ext[7]; a smaller row would turn into a huge index.
const std::string& UserExtOfRow(int row, const UserExtensions& ext) {
  return ext[static_cast<std::size_t>(row - kFirstUserRow)];
}

}  // namespace

// User rows 5 to 12 become categories 2 to 9. The range is not checked here, so
// ReadCategorySelection tests the row before it calls.
int CategoryOfRow(int row) {
  return row < kFirstUserRow ? kFixed[static_cast<std::size_t>(row)].category : row - 3;
}

void FormCategoryText(int row, const UserExtensions& ext, std::string& out) {
  if (row < kFirstUserRow) {
    out.assign(kFixed[static_cast<std::size_t>(row)].text);
    return;
  }
  out.assign(UserExtOfRow(row, ext));
  out.append(kUserRowSuffix);
}

// Category 2 with the text "txt" in ext[0] gives "*.txt"; a number that matches nothing falls back
// to "*.*".
void FormCategoryPattern(int category, const UserExtensions& ext, std::string& out) {
  if (category >= 2 && category <= 9) {
    out.assign("*.");
    out.append(ext[static_cast<std::size_t>(category - 2)]);
    return;
  }
  for (const FixedCategory& c : kFixed) {
    if (c.category == category) {
      out.assign(c.pattern);
      return;
    }
  }
  out.assign(kFixed[0].pattern);
}

void Browser::ApplyCategory() {
  // A saved or reread definition can alter the pattern while the category stays the same, so the
  // revision is compared too.
  if (patternCategory_ != state_.Category || patternRevision_ != definitionsRevision_) {
    FormCategoryPattern(state_.Category, state_.UserExt, patternBuffer_);
    files_.SetPattern(patternBuffer_);
    patternCategory_ = state_.Category;
    patternRevision_ = definitionsRevision_;
  }
  // PatternChanged sets AppliedCategory to 11, so after it any other category sends the page back
  // to the top, while 11 itself keeps its place.
  if (state_.AppliedCategory != state_.Category) state_.TopIndex = 0;
  state_.AppliedCategory = state_.Category;
}

// Rows formed from unchanged texts would come out the same.
void Browser::RewriteCategoryTexts() {
  // NeedsRedraw is only read here; ColourRows clears it, so this step has to run before that one.
  if (!state_.NeedsRedraw || rowsRevision_ == definitionsRevision_) return;
  auto& rows = model_.list1Rows;
  for (int row = 0; row < kCategoryRows; ++row) {
    auto index = static_cast<std::size_t>(row);
    // Writing the row just past the last appends it.
    if (index == rows.size()) rows.emplace_back();
    FormCategoryText(row, state_.UserExt, rows[index]);
  }
  rowsRevision_ = definitionsRevision_;
  ++model_.list1Revision;
}

// A selection outside rows 0 to 12, such as -1, leaves the category as it was.
void Browser::ReadCategorySelection() {
  int row = model_.list1Selected;
  if (row >= 0 && row < kCategoryRows)
    state_.Category = static_cast<std::int16_t>(CategoryOfRow(row));
}

void Browser::CategoryListClick(int row) {
  model_.list1Selected = row;
  state_.NeedsRedraw = true;
  state_.TopIndex = 0;
  state_.SelectedRow = 0;
}

void Browser::CategoryListFocus() {
  state_.TopIndex = 0;
  state_.SelectedRow = 0;
}

void Browser::PatternChanged() {
  state_.NeedsRedraw = true;
  state_.AppliedCategory = kImageFiles;
}

}  // namespace quorva
