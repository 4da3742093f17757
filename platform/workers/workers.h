#pragma once
// Workers for calls that may block in the kernel: a dead network share
// answers a read after minutes, or never. However the disks behave, the
// workers stay few: a disk holds at most kThreadsADisk of them at once, and
// the calls beyond wait their turn, one of each kind, the newest taking the
// place of the one before it, which nobody waits for any more. A worker left
// with nothing to do ends once enough others are idle, so a disk that
// answers again gives its threads back. A thread that cannot be started
// leaves its call waiting for the next worker that frees. Plain C++, no Qt.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace quorva::platform {

// What a call does. Calls of one kind on one target are one call.
enum class CallKind { kListing, kTextRead, kPictureLoad, kWatch, kMove, kMountCheck };

inline constexpr std::size_t kThreadsADisk = 4;

// One call for a worker. answer is what the call fills in, shared with
// whoever asks for the same call while it is still to come.
struct WorkerCall {
  CallKind kind;
  std::string target;                   // the path it looks at; "" for one of no disk's
  std::type_index type = typeid(void);  // of what answer points to
  std::shared_ptr<void> answer;
  std::function<void()> run;
};

// Runs call on a worker as soon as its disk has a thread free.
void RunOnWorker(WorkerCall call);

// The answer of the call of this kind, target and type that is running or
// waiting for its turn; null when there is none.
std::shared_ptr<void> AnswerUnderWay(CallKind kind, const std::string& target,
                                     std::type_index type);

// The mount points that tell one disk from another: a path is on the disk
// of the longest of them that leads to it, "/" by default.
void SetDisks(std::vector<std::string> mountPoints);

// The workers running now, stuck or not, and those idle.
std::size_t WorkerThreads();

}  // namespace quorva::platform
