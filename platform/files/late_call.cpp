#include "platform/files/late_call.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <deque>
#include <semaphore>
#include <thread>

namespace quorva::platform {
namespace {

// Each call handed to an idle worker comes with a wake of the semaphore,
// which whichever worker runs first takes: a processor that had gone idle
// can take a millisecond to run its thread, and a call handed to one chosen
// worker would wait as long. Not a condition variable either: signalling
// one may wait until the waiters woken before have run.
struct Workers {
  std::mutex mutex;
  std::deque<std::function<void()>> calls;  // not yet taken by a worker
  std::size_t idle = 0;                     // workers waiting for a wake, and given none yet
  std::counting_semaphore<> wakes{0};
};

// Never freed: its workers may outlive main.
Workers& TheWorkers() {
  static auto* workers = new Workers;
  return *workers;
}

// A worker is started or woken for a call that is already there.
void Work(Workers& workers) {
  while (true) {
    std::unique_lock lock(workers.mutex);
    std::function<void()> call = std::move(workers.calls.front());
    workers.calls.pop_front();
    lock.unlock();
    call();
    call = nullptr;  // what it holds goes before the next wait
    lock.lock();
    ++workers.idle;
    lock.unlock();
    workers.wakes.acquire();
  }
}

}  // namespace

// Every call not yet taken has an idle worker of its own to take it.
void RunOnWorker(std::function<void()> call) {
  Workers& workers = TheWorkers();
  std::unique_lock lock(workers.mutex);
  workers.calls.push_back(std::move(call));
  const bool idleOneTakesIt = workers.idle > 0;
  if (idleOneTakesIt) --workers.idle;
  lock.unlock();
  if (idleOneTakesIt) {
    workers.wakes.release();
  } else {
    std::thread(Work, std::ref(workers)).detach();
  }
}

namespace {

// The calls of one RunInParallel, taken in turn by whichever thread is free.
// A helper that starts only after the last was taken finds none left, and
// touches nothing of its caller's: it holds this state, not the caller's.
struct Shared {
  Shared(std::size_t count, const std::function<void(std::size_t)>& each) : n(count), call(each) {}
  const std::size_t n;
  const std::function<void(std::size_t)>& call;  // used only while calls are left
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex mutex;
  std::condition_variable allDone;
};

void TakeCalls(Shared& shared) {
  for (std::size_t i; (i = shared.next++) < shared.n;) {
    shared.call(i);
    if (shared.done.fetch_add(1) + 1 == shared.n) {
      std::lock_guard lock(shared.mutex);
      shared.allDone.notify_one();
    }
  }
}

}  // namespace

// The caller takes calls too, and the helpers take them as they come: a
// worker woken from a thread that goes on working may be put on that
// thread's processor and wait there, and then the others do its share.
void RunInParallel(std::size_t n, const std::function<void(std::size_t)>& call,
                   std::size_t helpers) {
  const auto shared = std::make_shared<Shared>(n, call);
  // Asked once: each ask reads a file of the kernel's.
  static const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
  helpers = std::min({helpers, processors - 1, n > 0 ? n - 1 : 0});
  for (std::size_t i = 0; i < helpers; ++i) RunOnWorker([shared] { TakeCalls(*shared); });
  TakeCalls(*shared);
  std::unique_lock lock(shared->mutex);
  shared->allDone.wait(lock, [&] { return shared->done == n; });
}

}  // namespace quorva::platform
