/*
 * Resolves the /proc/self/exe link and cuts the path after its last slash.
 */
#include "platform/program_directory.h"

#include <unistd.h>

#include <climits>

namespace quorva::platform {

std::string ProgramDirectory() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  // A full buffer may hold a cut path, so it counts as failure.
  if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) return {};
  std::string path(buffer, static_cast<size_t>(length));
  path.erase(path.rfind('/') + 1);
  return path;
}

}  // namespace quorva::platform
