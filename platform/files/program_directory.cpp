/*
 * Reads the link the kernel keeps to the running executable and cuts off the file name.
 */
#include "platform/files/program_directory.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace quorva::platform {

std::string ProgramDirectory() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink cuts a long path short without an error, so a full buffer counts as failure.
  const int error = length < 0 ? errno : ENAMETOOLONG;
  if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer)
    throw std::runtime_error(std::string("プログラムのフォルダーが分かりません: /proc/self/exe: ") +
                             std::strerror(error));
  std::string path(buffer, static_cast<size_t>(length));
  path.erase(path.rfind('/') + 1);
  return path;
}

}  // namespace quorva::platform
