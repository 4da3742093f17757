#pragma once
// The browser's directory reader on POSIX: readdir with the entry types the
// directory already holds, so only links cost a stat. Every read runs on a
// worker (see LateCall) and is waited for only up to the bound of the
// user's action: a folder on a slow or dead disk is then still being read,
// as a large folder is, and its listing is taken when it comes. Plain C++
// and POSIX, no Qt.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/workers/late_call.h"

namespace quorva::platform {

// The visible names of a directory, raw bytes, in no particular order. A
// link counts as what it points to; a dangling link, a device, a pipe or a
// socket is neither a file nor a subdirectory.
struct DirectoryNames {
  std::vector<std::string> files;
  std::vector<std::string> subdirectories;
};

class PosixDirectoryReader {
 public:
  PosixDirectoryReader() = default;
  // Waits for each answer at most bound (a benchmark waits for every listing).
  explicit PosixDirectoryReader(std::chrono::nanoseconds bound) : bound_(bound) {}

  // Starts reading path without waiting, so that a large directory is read
  // while the program builds and shows its window.
  void ReadAhead(const std::string& path);

  // A directory whose disk does not answer in time counts as enterable: its
  // listing tells later whether it could be read. The read that answers
  // this serves the ReadEntries of path that follows.
  bool CanEnter(const std::string& path);
  // Takes the read of path under way, or starts one; a read of another
  // path is dropped, never waited for. What has not come within the bound
  // is an empty listing, and StillReading(path) holds until it comes.
  DirectoryNames ReadEntries(const std::string& path);
  bool StillReading(const std::string& path);
  // wake runs, on a worker, when a read that StillReading reported ends;
  // nothing once it is set to nothing.
  void WakeOnArrival(std::function<void()> wake) { wake_.Set(std::move(wake)); }

 private:
  struct Listing {
    bool opened = false;
    DirectoryNames entries;
  };
  static Listing Read(const std::string& path);
  bool Wait() const;

  std::optional<std::chrono::nanoseconds> bound_;  // none: the action's
  std::string readingPath_;
  LateCall<Listing> reading_;
  Wakeup wake_;
};

}  // namespace quorva::platform
