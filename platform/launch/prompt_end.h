#pragma once
// Ending a program as soon as its work is done. A thread waiting in the
// kernel on a slow or dead disk cannot be killed before the disk answers
// (a network share's file system may never answer), and the kernel keeps
// the whole process until every thread has gone. So the program runs in a
// child process, and the process that was started waits only for the
// child's word that its work is done, then ends with its status at once;
// the child is killed with it, and goes whenever the kernel lets it.

#include <functional>

namespace quorva::platform {

// Runs program in a child process and returns its status as soon as it has
// returned it; a child that ends without a word (a crash, exit()) gives
// its own status. Call first in main, before any thread is started.
int RunEndingPromptly(const std::function<int()>& program);

}  // namespace quorva::platform
