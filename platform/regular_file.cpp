/*
 * Opens a path, then checks the open descriptor with fstat, so the file checked is the file used.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorva::platform {

int OpenRegularFile(const std::string& path, bool forWriting) {
  const int access = forWriting ? O_WRONLY : O_RDONLY;
  // O_NONBLOCK keeps the open itself from waiting on a FIFO with no other end.
  const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info {};
  const int error = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : kNotRegularFile;
  if (error == 0) return fd;
  ::close(fd);
  // Set after close, which may change errno; ReadRegularFile returns it.
  errno = error;
  return -1;
}

int ReadRegularFile(const std::string& path, std::size_t limit, std::string& out) {
  out.clear();
  const int fd = OpenRegularFile(path);
  if (fd < 0) return errno;
  out.resize(limit);
  std::size_t got = 0;
  int error = 0;
  while (got < limit) {
    const ssize_t n = ::read(fd, out.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Bytes read before an error stay in out; a longer file is cut at limit with result 0.
  out.resize(got);
  return error;
}

}  // namespace quorva::platform
