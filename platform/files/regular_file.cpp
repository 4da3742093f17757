#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/files/late_call.h"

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

// How many bytes from the start of the file the page cache held, of the
// first want, copied into out by several processors at once: a copy of a
// few MiB takes one a good part of a millisecond. A read that would wait
// for the disk fails at once, and is left to the caller, who may wait.
std::size_t ReadCachedStart(int fd, char* out, std::size_t want) {
  constexpr std::size_t kChunk = std::size_t{256} << 10;
  const std::size_t chunks = want / kChunk;
  if (chunks < 2) return 0;
  std::vector<char> whole(chunks);  // not bool: each is written by its own thread
  RunInParallel(chunks, [&](std::size_t i) {
    iovec chunk{out + i * kChunk, kChunk};
    whole[i] = ::preadv2(fd, &chunk, 1, off_t(i * kChunk), RWF_NOWAIT) == ssize_t(kChunk);
  });
  return kChunk * std::size_t(std::find(whole.begin(), whole.end(), 0) - whole.begin());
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
  std::size_t got = ReadCachedStart(fd, out.data(), room);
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
