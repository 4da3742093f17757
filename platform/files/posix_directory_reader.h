#pragma once
// The browser's directory reader on POSIX: readdir with the entry types the
// directory already holds, so only links cost a stat. Plain C++ and POSIX,
// no Qt.

#include <future>
#include <string>

#include "browser/core/services.h"

namespace quorva::platform {

class PosixDirectoryReader : public DirectoryReader {
 public:
  // Starts reading path on a thread of its own, so that a large directory is
  // read while the program builds and shows its window. Only the next
  // ReadEntries takes that result, and only for the same path.
  void ReadAhead(const std::string& path);

  bool CanEnter(const std::string& path) override;
  DirectoryEntries ReadEntries(const std::string& path) override;
  bool StillReading(const std::string& path) override;

 private:
  std::string aheadPath_;
  std::future<DirectoryEntries> ahead_;
};

}  // namespace quorva::platform
