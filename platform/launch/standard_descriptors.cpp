#include "platform/launch/standard_descriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quorva::platform {
namespace {

void OpenClosedOnNull() {
  for (int fd = 0; fd <= 2; ++fd) {
    // The lower ones are open by now, so /dev/null takes this one.
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", O_RDWR);
  }
}

// A description of its own, opened again through /proc, can be made
// non-blocking without touching the one the program shares with the shell
// and the programs it starts. Files never block; sockets cannot be opened
// again.
void GiveMessagesTheirOwnStandardError() {
  struct stat status {};
  if (::fstat(2, &status) != 0 || !(S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))) return;
  const int fd = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  FILE* stream = ::fdopen(fd, "w");
  if (stream == nullptr) {
    ::close(fd);
    return;
  }
  std::setvbuf(stream, nullptr, _IONBF, 0);
  stderr = stream;
}

}  // namespace

void OwnStandardDescriptors() {
  OpenClosedOnNull();
  GiveMessagesTheirOwnStandardError();
}

}  // namespace quorva::platform
