#include "browser/core/directory_reader.h"

#include <filesystem>
#include <system_error>

#include "browser/core/name_order.h"

namespace quorva {

namespace fs = std::filesystem;

bool FileSystemDirectoryReader::CanEnter(const std::string& path) {
  std::error_code ec;
  fs::directory_iterator it(path, ec);
  return !ec;
}

std::vector<std::string> FileSystemDirectoryReader::Subdirectories(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(path, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().native();
    std::error_code typeEc;
    if (!IsHiddenName(name) && it->is_directory(typeEc)) names.push_back(std::move(name));
  }
  SortNames(names);
  return names;
}

}  // namespace quorva
