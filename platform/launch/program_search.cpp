/*
 * Splits PATH into its absolute directories and looks for a bare name in each in turn; the first
 * executable regular file wins.
 */
#include "platform/launch/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace quorva::platform {

std::vector<std::string> AbsolutePathEntries(std::string_view pathValue) {
  std::vector<std::string> entries;
  while (true) {
    const auto colon = pathValue.find(':');
    // For the last entry colon is npos, so substr takes all that remains.
    const std::string_view entry = pathValue.substr(0, colon);
    if (!entry.empty() && entry.front() == '/') entries.emplace_back(entry);
    if (colon == std::string_view::npos) break;
    pathValue.remove_prefix(colon + 1);
  }
  return entries;
}

std::optional<std::string> FindProgram(const std::string& name,
                                       const std::vector<std::string>& directories) {
  // A slash in the name could lead out of the listed directories.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  for (const std::string& directory : directories) {
    if (directory.empty() || directory.front() != '/') continue;
    std::string candidate = directory;
    if (candidate.back() != '/') candidate += '/';
    candidate += name;
    struct stat info {};
    // A directory can pass the X_OK check too, so the type is tested first.
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> SearchPath() {
  const char* value = std::getenv("PATH");
  return AbsolutePathEntries(value ? value : "");
}

}  // namespace quorva::platform
