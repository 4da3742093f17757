#pragma once
// The 13 file categories: what each row of the category list shows, which
// category number it means, and the pattern given to the file source.

#include <string>

#include "browser/defs/definitions_file.h"

namespace quorva {

inline constexpr int kCategoryRows = 13;
inline constexpr int kAllFiles = 1;
inline constexpr int kImageFiles = 11;

inline constexpr const char* kAllFilesText = "All Files";
inline constexpr const char* kUserRowSuffix = " ﾌｧｲﾙのみ";

// Category number of list row 0..12.
int CategoryOfRow(int row);
// Text of list row 0..12, into out.
void FormCategoryText(int row, const UserExtensions& ext, std::string& out);
// Pattern of category 1..13, into out.
void FormCategoryPattern(int category, const UserExtensions& ext, std::string& out);

}  // namespace quorva
