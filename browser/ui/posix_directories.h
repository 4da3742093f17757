#pragma once
// The core's directory reader over the one the browser lists with: reads on
// workers, waited for only up to the bound of the user's action. Plain C++.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "browser/core/services.h"
#include "platform/files/posix_directory_reader.h"

namespace quorva::ui {

class PosixDirectories : public DirectoryReader {
 public:
  PosixDirectories() = default;
  // Waits for each answer at most bound (a benchmark waits for every listing).
  explicit PosixDirectories(std::chrono::nanoseconds bound) : reader_(bound) {}

  void ReadAhead(const std::string& path) { reader_.ReadAhead(path); }
  bool CanEnter(const std::string& path) override { return reader_.CanEnter(path); }
  DirectoryEntries ReadEntries(const std::string& path) override {
    platform::DirectoryNames names = reader_.ReadEntries(path);
    return {std::move(names.files), std::move(names.subdirectories)};
  }
  bool StillReading(const std::string& path) override { return reader_.StillReading(path); }
  void WakeOnArrival(std::function<void()> wake) override {
    reader_.WakeOnArrival(std::move(wake));
  }

 private:
  platform::PosixDirectoryReader reader_;
};

}  // namespace quorva::ui
