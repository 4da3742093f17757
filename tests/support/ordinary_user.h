#pragma once
// Runs a step as a user without root's rights: root passes every access
// check, so a folder it may not write can only be tried as someone else.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace quorva::testing {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

// The step's result: "" for success, else what went wrong. As root the step
// runs in a child process as nobody:nogroup; otherwise as the current user.
inline std::string AsOrdinaryUser(const std::function<std::string()>& step) {
  if (::geteuid() != 0) return step();
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    std::string result = "cannot become nobody";
    if (::setgroups(0, nullptr) == 0 && ::setgid(kNogroup) == 0 && ::setuid(kNobody) == 0)
      result = step();
    const bool written = ::write(pipe[1], result.data(), result.size()) == ssize_t(result.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, size_t(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "the step did not finish";
}

}  // namespace quorva::testing
