#include "platform/launch/detached_process.h"

#include <linux/close_range.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/launch/child_environment.h"

namespace quorva::platform {

namespace {

// Runs in the forked child, so only async-signal-safe calls.
[[noreturn]] void ExecGrandchild(const char* program, char* const* argv, char* const* envp) {
  if (::fork() != 0) ::_exit(0);            // the intermediate process ends at once
  ::syscall(SYS_close_range, 3u, ~0u, 0u);  // the X connection and the rest stay ours
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::execve(program, argv, envp);
  ::_exit(127);
}

}  // namespace

bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) {
  // Everything the child needs is built before the fork.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment = ChildEnvironment(environ);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::setsid();
    ExecGrandchild(program.c_str(), argv.data(), envp.data());
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

}  // namespace quorva::platform
