#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorva::platform {

int OpenRegularFile(const std::string& path, bool forWriting) {
  const int access = forWriting ? O_WRONLY : O_RDONLY;
  const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info {};
  const int error = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : kNotRegularFile;
  if (error == 0) return fd;
  ::close(fd);
  errno = error;
  return -1;
}

namespace {

// Room for what the file holds now and the byte that tells whether it grew,
// so a small file never costs a buffer of the whole limit.
std::size_t FirstRoom(int fd, std::size_t limit) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_size < 0) return limit;
  return std::min(limit, static_cast<std::size_t>(info.st_size) + 1);
}

}  // namespace

int ReadRegularFile(const std::string& path, std::size_t limit, std::string& out,
                    std::string (*take)(std::size_t)) {
  out.clear();
  const int fd = OpenRegularFile(path);
  if (fd < 0) return errno;
  const std::size_t room = FirstRoom(fd, limit);
  if (take) out = take(room);
  // Bytes out already has are written over, not filled first.
  out.resize(std::max(out.size(), room));
  std::size_t got = 0;
  int error = 0;
  while (got < limit) {
    // A file that grows while it is read is read on, up to the limit.
    if (got == out.size()) out.resize(std::min(limit, std::max<std::size_t>(2 * got, 4096)));
    const ssize_t n = ::pread(fd, out.data() + got, std::min(out.size(), limit) - got, off_t(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.resize(got);
  return error;
}

}  // namespace quorva::platform
