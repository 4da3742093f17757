#include "platform/launch/prompt_end.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <sstream>
#include <string>

namespace quorva::platform {
namespace {

constexpr int kClosingSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// Sent by the window's process when it has crashed.
constexpr int kToldSignal = SIGUSR1;
// How long the started process waits for the window's process to go after
// passing a signal on or being told of a crash: a close takes milliseconds.
constexpr unsigned kCloseSeconds = 2;

// Shared by the two processes.
struct Life {
  // Held by the main thread of the window's process, never released: the
  // kernel hands it on when that thread goes, whatever other threads it
  // leaves stuck.
  pthread_mutex_t mainThread;
  // How the window's process ends, as waitpid tells it; -1 until it says.
  std::atomic<int> end{-1};
};

Life* life = nullptr;
int closingRead = -1;
int closingWrite = -1;
volatile sig_atomic_t closingSignal = 0;
struct sigaction beforeCrash[NSIG];
pid_t startedProcess = 0;
pid_t windowProcess = 0;
// How the started process ends once it stops waiting.
volatile sig_atomic_t endAfterWait = 0;

void OnClosingSignals(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int sig : kClosingSignals) ::sigaction(sig, &action, nullptr);
}

// Ends this process as status says, a death by signal as that signal with
// its default action.
[[noreturn]] void EndAs(int status) {
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    // A crash leaves its core from the window's process, not a second one.
    ::prctl(PR_SET_DUMPABLE, 0);
    ::signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(sig);
  }
  ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

// -- the window's process ----------------------------------------------------

void AskToClose(int sig) {
  const int saved = errno;
  closingSignal = sig;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(closingWrite, &byte, 1);
  errno = saved;
}

// A crashed process may never reach its main thread's end: its core waits
// for every thread, a stuck one too. So it says how it ends, no longer
// goes with the started process (its core is not cut short), and crashes
// on as it would have: a fault again, a signal sent raised again.
void TellCrash(int sig, siginfo_t* info, void*) {
  if (life != nullptr) {
    life->end.store(sig);
    ::prctl(PR_SET_PDEATHSIG, 0);
    ::kill(startedProcess, kToldSignal);
  }
  ::sigaction(sig, &beforeCrash[sig], nullptr);
  if (info->si_code <= 0) ::raise(sig);
}

void TellCrashes() {
  struct sigaction action {};
  action.sa_sigaction = TellCrash;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  for (const int sig : kCrashSignals) ::sigaction(sig, &action, &beforeCrash[sig]);
}

void TakeClosingSignals() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  closingRead = ends[0];
  closingWrite = ends[1];
  OnClosingSignals(AskToClose);
}

// A thread stuck in the kernel keeps the process's descriptors: the
// shell's pipe or terminal is let go of before the end is told, so that
// whoever reads the program's output sees its end with the program's.
// The messages may have a standard error of their own.
void LetGoOfStandardDescriptors() {
  const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null < 0) return;
  for (const int fd : {0, 1, 2, ::fileno(stderr)}) ::dup2(null, fd);
  ::close(null);
}

[[noreturn]] void RunHere(const std::function<void()>& program) {
  TakeClosingSignals();
  TellCrashes();
  program();
  EndWindowProcess(0);
}

void BecomeWindowProcess(int ready) {
  // Killed when the process that was started goes, however that goes.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != startedProcess) ::_exit(1);
  ::pthread_mutex_lock(&life->mainThread);
  const char byte = 1;
  while (::write(ready, &byte, 1) < 0 && errno == EINTR) {
  }
  ::close(ready);
}

// -- the started process -----------------------------------------------------

void PassOn(int sig) {
  const int saved = errno;
  ::kill(windowProcess, sig);
  if (endAfterWait == 0) {
    endAfterWait = sig;
    ::alarm(kCloseSeconds);
  }
  errno = saved;
}

void ToldOfCrash(int) {
  const int end = life->end.load();
  if (end < 0) return;  // not from the window's process
  endAfterWait = end;
  ::alarm(kCloseSeconds);
}

void StopWaiting(int) {
  EndAs(endAfterWait);
}

// The exit code the kernel shows for a thread that has gone, in waitpid's
// form: field 52 of its stat line.
std::optional<int> ExitCodeOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string line{std::istreambuf_iterator<char>(file), {}};
  const auto name = line.rfind(')');  // the name may hold spaces
  if (name == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(name + 1));
  std::string field;
  for (int number = 3; fields >> field; ++number) {
    if (number == 52) return std::stoi(field);
  }
  return std::nullopt;
}

// How the window's process ended without saying so. Its main thread has
// gone; while another thread waits in the kernel the process cannot be
// reaped, but the kernel shows how it ended.
int UntoldEnd(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, WNOHANG) == child) return status;
  return ExitCodeOf(child).value_or(W_EXITCODE(1, 0));
}

// A closing signal that came since the fork, held back until then, is
// passed on as soon as the mask before is set again.
[[noreturn]] void WaitForWindowProcess(pid_t child, int ready, const sigset_t& before) {
  windowProcess = child;
  OnClosingSignals(PassOn);
  ::signal(kToldSignal, ToldOfCrash);
  ::signal(SIGALRM, StopWaiting);
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  char byte = 0;
  ssize_t got;
  while ((got = ::read(ready, &byte, 1)) < 0 && errno == EINTR) {
  }
  if (got != 1) EndAs(UntoldEnd(child));  // it ended before it began
  ::pthread_mutex_lock(&life->mainThread);
  const int end = life->end.load();
  EndAs(end >= 0 ? end : UntoldEnd(child));
}

bool MakeLife() {
  void* shared =
      ::mmap(nullptr, sizeof(Life), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return false;
  life = new (shared) Life;
  pthread_mutexattr_t attributes;
  ::pthread_mutexattr_init(&attributes);
  ::pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
  ::pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
  const bool made = ::pthread_mutex_init(&life->mainThread, &attributes) == 0;
  ::pthread_mutexattr_destroy(&attributes);
  if (!made) {
    ::munmap(shared, sizeof(Life));
    life = nullptr;
  }
  return made;
}

}  // namespace

void RunEndingPromptly(const std::function<void()>& program) {
  int ready[2];
  if (!MakeLife()) RunHere(program);
  if (::pipe2(ready, O_CLOEXEC) != 0) {
    life = nullptr;
    RunHere(program);
  }
  startedProcess = ::getpid();
  // Held back over the fork: one that came before the started process
  // passes them on would end it without the window's process knowing.
  sigset_t closing, before;
  sigemptyset(&closing);
  for (const int sig : kClosingSignals) sigaddset(&closing, sig);
  ::sigprocmask(SIG_BLOCK, &closing, &before);
  const pid_t child = ::fork();
  if (child <= 0) ::sigprocmask(SIG_SETMASK, &before, nullptr);
  if (child < 0) {
    ::close(ready[0]);
    ::close(ready[1]);
    life = nullptr;
    RunHere(program);
  }
  if (child == 0) {
    ::close(ready[0]);
    BecomeWindowProcess(ready[1]);
    RunHere(program);
  }
  ::close(ready[1]);
  WaitForWindowProcess(child, ready[0], before);
}

int ClosingRequests() {
  return closingRead;
}

void EndWindowProcess(int status) {
  const int sig = closingSignal;
  const int end = sig != 0 ? sig : W_EXITCODE(status & 0xff, 0);
  LetGoOfStandardDescriptors();
  if (life != nullptr) life->end.store(end);
  EndAs(end);
}

}  // namespace quorva::platform
