#include "browser/core/directory_list.h"

#include <filesystem>

namespace quorva {
namespace {

std::string ChildPath(const std::string& dir, const std::string& name) {
  return dir.ends_with('/') ? dir + name : dir + "/" + name;
}

}  // namespace

std::string NormalisedDirectory(const std::string& path, const std::string& base) {
  std::filesystem::path p(path);
  if (p.is_relative()) p = std::filesystem::path(base) / p;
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
    lines.push_back(
        {dir.substr(0, end), dir.substr(start, end - start), static_cast<int>(lines.size()), true});
    start = end + 1;
  }
  int depth = static_cast<int>(lines.size());
  for (const std::string& name : subdirectories) {
    lines.push_back({ChildPath(dir, name), name, depth, false});
  }
  return lines;
}

}  // namespace quorva
