#pragma once
// The browser's directory reader on POSIX: readdir with the entry types the
// directory already holds, so only links cost a stat. Plain C++ and POSIX,
// no Qt.

#include <string>

#include "browser/core/services.h"

namespace quorva::platform {

class PosixDirectoryReader : public DirectoryReader {
 public:
  bool CanEnter(const std::string& path) override;
  DirectoryEntries ReadEntries(const std::string& path) override;
};

}  // namespace quorva::platform
