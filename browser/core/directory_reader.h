#pragma once
#include <string>

#include "browser/core/services.h"

namespace quorva {

// The real file system through std::filesystem, the portable form: a
// directory can be entered when it can be listed.
class FileSystemDirectoryReader : public DirectoryReader {
 public:
  bool CanEnter(const std::string& path) override;
  DirectoryEntries ReadEntries(const std::string& path) override;
};

}  // namespace quorva
