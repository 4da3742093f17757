#pragma once
#include <string>
#include <vector>

#include "browser/core/services.h"

namespace quorva {

// The real file system: a directory can be entered when it can be listed.
class FileSystemDirectoryReader : public DirectoryReader {
 public:
  bool CanEnter(const std::string& path) override;
  std::vector<std::string> Subdirectories(const std::string& path) override;
};

}  // namespace quorva
