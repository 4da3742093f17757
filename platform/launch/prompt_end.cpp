/*
 * Forks a child to run the program and waits on a pipe for its status byte. If the pipe closes
 * with no byte, the child's exit status is collected instead.
 */
#include "platform/launch/prompt_end.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quorva::platform {
namespace {

[[noreturn]] void RunChild(const std::function<int()>& program, int word, pid_t parent) {
  // Killed when the process that was started goes, however that goes.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // If the parent ended before prctl took effect, no signal will come, so the changed parent
  // tells.
  if (::getppid() != parent) ::_exit(1);
  const int status = program();
  // Before the byte: the parent may end on it, which kills the child with its output unflushed.
  std::fflush(nullptr);
  const auto byte = static_cast<unsigned char>(status);
  while (::write(word, &byte, 1) < 0 && errno == EINTR) {
  }
  ::_exit(status);
}

int StatusOf(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return 1;
  }
  // A child killed by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int RunEndingPromptly(const std::function<int()>& program) {
  int word[2];
  if (::pipe2(word, O_CLOEXEC) != 0) return program();
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(word[0]);
    ::close(word[1]);
    return program();
  }
  if (child == 0) {
    ::close(word[0]);
    RunChild(program, word[1], parent);
  }
  ::close(word[1]);
  unsigned char byte = 0;
  ssize_t got;
  while ((got = ::read(word[0], &byte, 1)) < 0 && errno == EINTR) {
  }
  return got == 1 ? byte : StatusOf(child);
}

}  // namespace quorva::platform
