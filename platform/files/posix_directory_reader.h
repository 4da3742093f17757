#pragma once
// The browser's directory reader on POSIX: readdir with the entry types the
// directory already holds, so only links cost a stat. Every read runs on a
// worker (see LateCall) and is waited for only up to kAnswerBound: a folder
// on a slow or dead disk is then still being read, as a large folder is,
// and its listing is taken when it comes. Plain C++ and POSIX, no Qt.

#include <chrono>
#include <functional>
#include <string>

#include "browser/core/services.h"
#include "platform/files/late_call.h"

namespace quorva::platform {

class PosixDirectoryReader : public DirectoryReader {
 public:
  // Waits for each answer at most bound (a benchmark waits for every listing).
  explicit PosixDirectoryReader(std::chrono::milliseconds bound = kAnswerBound) : bound_(bound) {}

  // Starts reading path without waiting, so that a large directory is read
  // while the program builds and shows its window.
  void ReadAhead(const std::string& path);

  // A directory whose disk does not answer in time counts as enterable: its
  // listing tells later whether it could be read. The read that answers
  // this serves the ReadEntries of path that follows.
  bool CanEnter(const std::string& path) override;
  // Takes the read of path under way, or starts one; a read of another
  // path is dropped, never waited for. What has not come within the bound
  // is an empty listing, and StillReading(path) holds until it comes.
  DirectoryEntries ReadEntries(const std::string& path) override;
  bool StillReading(const std::string& path) override;
  void WakeOnArrival(std::function<void()> wake) override { wake_.Set(std::move(wake)); }

 private:
  struct Listing {
    bool opened = false;
    DirectoryEntries entries;
  };
  static Listing Read(const std::string& path);

  std::chrono::milliseconds bound_;
  std::string readingPath_;
  LateCall<Listing> reading_;
  Wakeup wake_;
};

}  // namespace quorva::platform
