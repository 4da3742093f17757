#pragma once
// Ending a program as soon as its work is done. A thread waiting in the
// kernel on a slow or dead disk cannot be killed before the disk answers
// (a network share's file system may never answer), and the kernel keeps
// the whole process, its files and its X connection with it, until every
// thread has gone. So the program runs in a child process, the window's
// process, and the process that was started waits only until the window's
// process has said how it ends, or until its main thread has gone, then
// ends the same way at once; the child is killed with it, and goes
// whenever the kernel lets it. The window's process closes its windows and
// its X connection before it says so: a stuck thread keeps nothing on
// screen. SIGTERM, SIGINT and SIGHUP to either process ask the window's
// process to close, which then ends by that signal; so does the started
// process.

#include <functional>

namespace quorva::platform {

// Runs program in the window's process, which it ends with
// EndWindowProcess (returning is EndWindowProcess(0)), and ends as that
// process ends: as it said, or as the kernel tells when it ended otherwise
// (a crash, exit(), a kill). Call first in main, after
// OwnStandardDescriptors and before any thread is started.
[[noreturn]] void RunEndingPromptly(const std::function<void()>& program);

// In the window's process, a descriptor that becomes readable when a
// signal asks it to close; its bytes are to be read and dropped. -1 when
// the signals cannot be taken, and they then end the process at once.
int ClosingRequests();

// Ends the window's process with status, or by the signal that asked it to
// close; the started process ends the same way at once. Call once the
// windows and the X connection are gone.
[[noreturn]] void EndWindowProcess(int status);

}  // namespace quorva::platform
