#pragma once
// A fresh directory for a test's real files, removed with everything in it.

#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace quorva::testing {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorva-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Writes a file (raw bytes for name and content) and returns its path.
  std::string Write(std::string_view name, std::string_view content = {}) const {
    const std::string full = *this / name;
    std::ofstream(full, std::ios::binary).write(content.data(), std::streamsize(content.size()));
    return full;
  }
  std::string MakeDir(std::string_view name) const {
    const std::string full = *this / name;
    std::filesystem::create_directories(full);
    return full;
  }

 private:
  std::string path_;
};

}  // namespace quorva::testing
