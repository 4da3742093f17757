#include "platform/files/late_call.h"

#include <cstddef>
#include <deque>
#include <thread>

namespace quorva::platform {
namespace {

struct Workers {
  std::mutex mutex;
  std::condition_variable called;
  std::deque<std::function<void()>> calls;  // not yet taken by a worker
  std::size_t idle = 0;                     // workers waiting for a call
};

// Never freed: its workers may outlive main.
Workers& TheWorkers() {
  static auto* workers = new Workers;
  return *workers;
}

void Work(Workers& workers) {
  std::unique_lock lock(workers.mutex);
  while (true) {
    ++workers.idle;
    workers.called.wait(lock, [&] { return !workers.calls.empty(); });
    --workers.idle;
    std::function<void()> call = std::move(workers.calls.front());
    workers.calls.pop_front();
    lock.unlock();
    call();
    call = nullptr;  // what it holds goes before the next wait
    lock.lock();
  }
}

}  // namespace

// Every call not yet taken has an idle worker of its own to take it.
void RunOnWorker(std::function<void()> call) {
  Workers& workers = TheWorkers();
  std::unique_lock lock(workers.mutex);
  workers.calls.push_back(std::move(call));
  const bool idleOneTakesIt = workers.idle >= workers.calls.size();
  lock.unlock();
  if (idleOneTakesIt) {
    workers.called.notify_one();
  } else {
    std::thread(Work, std::ref(workers)).detach();
  }
}

// Every call goes to a worker, and this thread only waits: a worker woken
// from a thread that goes on working may be put on that thread's processor
// and wait there until it is free. One call alone needs no worker.
void RunInParallel(std::size_t n, const std::function<void(std::size_t)>& call) {
  if (n == 1) {
    call(0);
    return;
  }
  struct Count {
    std::mutex mutex;
    std::condition_variable done;
    std::size_t left;
  } count{{}, {}, n};
  for (std::size_t i = 0; i < n; ++i) {
    RunOnWorker([&call, &count, i] {
      call(i);
      std::lock_guard lock(count.mutex);
      if (--count.left == 0) count.done.notify_one();
    });
  }
  std::unique_lock lock(count.mutex);
  count.done.wait(lock, [&] { return count.left == 0; });
}

}  // namespace quorva::platform
