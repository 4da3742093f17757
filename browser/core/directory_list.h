#pragma once
#include <string>
#include <vector>

#include "browser/core/main_window_model.h"

namespace quorva {

// path made absolute against base, with "." and ".." resolved by its text
// and no trailing "/" except for the root itself.
std::string NormalisedDirectory(const std::string& path, const std::string& base);

// The lines of the directory list standing on dir: its ancestors from the
// root down, dir itself, then its subdirectories one level deeper.
std::vector<DirEntryView> DirectoryLines(const std::string& dir,
                                         const std::vector<std::string>& subdirectories);

}  // namespace quorva
