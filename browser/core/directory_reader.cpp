/*
 * Lists one directory through std::filesystem, splitting its visible names into files and
 * subdirectories, unsorted. Errors are not thrown: entering is refused, and a listing stops with
 * what it has.
 */
#include "browser/core/directory_reader.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "browser/core/name_order.h"

namespace quorva {

namespace fs = std::filesystem;

bool FileSystemDirectoryReader::CanEnter(const std::string& path) {
  std::error_code ec;
  fs::directory_iterator it(path, ec);
  return !ec;
}

DirectoryEntries FileSystemDirectoryReader::ReadEntries(const std::string& path) {
  DirectoryEntries entries;
  std::error_code ec;
  fs::directory_iterator it(path, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string_view name(it->path().native());
    // Without a "/" rfind gives npos, and npos + 1 is 0, so the whole name stays.
    name.remove_prefix(name.rfind('/') + 1);
    if (IsHiddenName(name)) continue;
    // The entry's own type is cached; only a link costs a stat here.
    std::error_code typeEc;
    // Links are followed to their target's type; a broken link is neither and is left out.
    if (it->is_regular_file(typeEc)) {
      entries.files.emplace_back(name);
    } else if (it->is_directory(typeEc)) {
      entries.subdirectories.emplace_back(name);
    }
  }
  return entries;
}

}  // namespace quorva
