/*
 * Turns a directory path into the lines of an indented list. NormalisedDirectory gives the
 * absolute form that DirectoryLines can cut at each "/".
 */
#include "browser/core/directory_list.h"

#include <filesystem>
#include <string_view>

namespace quorva {

std::string NormalisedDirectory(const std::string& path, const std::string& base) {
  std::filesystem::path p(path);
  if (p.is_relative()) p = std::filesystem::path(base) / p;
  // Normalising by text keeps a final "/", so "/a/b/.." becomes "/a/" and the loop below trims it
  // to "/a".
  std::string text = p.lexically_normal().native();
  while (text.size() > 1 && text.ends_with('/')) text.pop_back();
  return text;
}

std::vector<DirEntryView> DirectoryLines(const std::string& dir,
                                         const std::vector<std::string>& subdirectories) {
  std::vector<DirEntryView> lines;
  lines.push_back({"/", "/", 0, true});
  std::size_t start = 1;
  while (start < dir.size()) {
    std::size_t end = dir.find('/', start);
    if (end == std::string::npos) end = dir.size();
    // For "/a/b" this adds "/a" at depth 1 and "/a/b" at depth 2; subdirectories then get depth 3.
    lines.push_back(
        {dir.substr(0, end), dir.substr(start, end - start), static_cast<int>(lines.size()), true});
    start = end + 1;
  }
  const int depth = static_cast<int>(lines.size());
  // The root loses its "/" here, or its children would come out as "//name".
  const std::string_view parent = dir.ends_with('/') ? std::string_view(dir).substr(0, dir.size() - 1)
                                                      : std::string_view(dir);
  lines.reserve(lines.size() + subdirectories.size());
  for (const std::string& name : subdirectories) {
    DirEntryView& line = lines.emplace_back();
    line.path.reserve(parent.size() + 1 + name.size());
    line.path.append(parent).append("/").append(name);
    line.name = name;
    line.depth = depth;
  }
  return lines;
}

}  // namespace quorva
