// How a program run in two processes ends, as the shell that started it
// sees it: the wait status of the process started.
#include "platform/launch/prompt_end.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace quorva::platform {
namespace {

// Starts a process that runs program ending promptly, does outside to it,
// and returns its wait status.
int StatusOfStarted(const std::function<void()>& program,
                    const std::function<void(pid_t)>& outside = [](pid_t) {}) {
  const pid_t started = ::fork();
  if (started == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    RunEndingPromptly(program);
  }
  outside(started);
  int status = 0;
  ::waitpid(started, &status, 0);
  return status;
}

TEST(PromptEnd, TheStartedProcessEndsAsTheWindowsProcessDid) {
  const struct {
    const char* name;
    std::function<void()> program;
    int status;  // as waitpid tells it
  } cases[] = {
      {"returns", [] {}, W_EXITCODE(0, 0)},
      {"ends with a status", [] { EndWindowProcess(7); }, W_EXITCODE(7, 0)},
      {"ends without saying so", [] { ::_exit(3); }, W_EXITCODE(3, 0)},
      {"crashes", [] { ::raise(SIGSEGV); }, SIGSEGV},
      {"is killed", [] { ::raise(SIGKILL); }, SIGKILL},
  };
  for (const auto& c : cases) {
    const int status = StatusOfStarted(c.program);
    EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : W_EXITCODE(WEXITSTATUS(status), 0),
              c.status)
        << c.name;
  }
}

TEST(PromptEnd, ASignalToTheStartedProcessClosesTheProgramWhichEndsByIt) {
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const int status = StatusOfStarted(
        [&] {
          const char ready = 'r';
          [[maybe_unused]] auto r = ::write(told[1], &ready, 1);
          pollfd request{ClosingRequests(), POLLIN, 0};
          ::poll(&request, 1, -1);
          const char closed = 'c';
          [[maybe_unused]] auto c = ::write(told[1], &closed, 1);
          EndWindowProcess(0);
        },
        [&](pid_t started) {
          char byte = 0;
          ASSERT_EQ(::read(told[0], &byte, 1), 1);
          ::kill(started, sig);
          ASSERT_EQ(::read(told[0], &byte, 1), 1);
          EXPECT_EQ(byte, 'c') << "the program did not see the close asked";
        });
    ::close(told[0]);
    ::close(told[1]);
    ASSERT_TRUE(WIFSIGNALED(status)) << sig;
    EXPECT_EQ(WTERMSIG(status), sig);
  }
}

}  // namespace
}  // namespace quorva::platform
