#include "platform/workers/workers.h"

#include <malloc.h>

#include <algorithm>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <semaphore>
#include <system_error>
#include <thread>

namespace quorva::platform {
namespace {

// Idle workers beyond this many end.
constexpr std::size_t kMostIdle = 2;

struct Job {
  WorkerCall call;
  std::string disk;
};

// Calls under way are in running, those waiting for a thread of their disk
// in waiting (one a kind and disk). A call handed to an idle worker comes
// with a wake of the semaphore, which whichever worker runs first takes:
// signalling a condition variable may wait until the waiters woken before
// it have run.
struct Pool {
  std::mutex mutex;
  std::list<Job> running;
  std::list<Job> waiting;
  std::deque<std::list<Job>::iterator> handed;  // to idle workers, not taken yet
  std::map<std::string, std::size_t> busy;      // disk -> its calls running
  std::vector<std::string> disks{"/"};
  std::size_t idle = 0;
  std::size_t threads = 0;
  std::counting_semaphore<> wakes{0};
};

// Never freed: its workers may outlive main. Large blocks are mapped on
// their own, outside any thread's arena: a text decoded on a worker and
// let go on the window's thread would otherwise stay in the worker's
// arena, which grows with every big preview.
Pool& ThePool() {
  static Pool* pool = [] {
    ::mallopt(M_MMAP_THRESHOLD, 256 << 10);
    return new Pool;
  }();
  return *pool;
}

bool Leads(const std::string& point, const std::string& path) {
  return path.starts_with(point) &&
         (path.size() == point.size() || point.ends_with('/') || path[point.size()] == '/');
}

std::string DiskOf(const Pool& pool, const std::string& path) {
  if (path.empty()) return {};
  std::string disk = "/";
  for (const std::string& point : pool.disks)
    if (point.size() > disk.size() && Leads(point, path)) disk = point;
  return disk;
}

void Work(Pool& pool, std::list<Job>::iterator job);

// Under the lock: moves the waiting call at it to running for a worker,
// an idle one or a new one. False when no thread could be had for it.
bool Start(Pool& pool, std::list<Job>::iterator it, std::size_t& toWake) {
  pool.running.splice(pool.running.end(), pool.waiting, it);
  ++pool.busy[it->disk];
  if (pool.idle > 0) {
    --pool.idle;
    pool.handed.push_back(it);
    ++toWake;
    return true;
  }
  try {
    std::thread(Work, std::ref(pool), it).detach();
    ++pool.threads;
    return true;
  } catch (const std::system_error&) {
    --pool.busy[it->disk];
    pool.waiting.splice(pool.waiting.begin(), pool.running, it);
    return false;
  }
}

bool DiskFree(Pool& pool, const std::string& disk) {
  return pool.busy[disk] < kThreadsADisk;
}

// Under the lock: starts every waiting call whose disk has a thread free.
std::size_t StartWaiting(Pool& pool) {
  std::size_t toWake = 0;
  for (auto it = pool.waiting.begin(); it != pool.waiting.end();) {
    const auto next = std::next(it);
    if (DiskFree(pool, it->disk) && !Start(pool, it, toWake)) break;
    it = next;
  }
  return toWake;
}

// Under the lock: a waiting call whose disk has a thread free, for a
// worker that has just ended its own.
std::list<Job>::iterator NextFree(Pool& pool) {
  return std::find_if(pool.waiting.begin(), pool.waiting.end(),
                      [&](const Job& job) { return DiskFree(pool, job.disk); });
}

void Work(Pool& pool, std::list<Job>::iterator job) {
  while (true) {
    job->call.run();
    std::unique_lock lock(pool.mutex);
    const std::string disk = std::move(job->disk);
    pool.running.erase(job);  // what it held goes before the next wait
    --pool.busy[disk];
    if (const auto next = NextFree(pool); next != pool.waiting.end()) {
      pool.running.splice(pool.running.end(), pool.waiting, next);
      ++pool.busy[next->disk];
      job = next;
      continue;
    }
    if (pool.idle >= kMostIdle) {
      --pool.threads;
      return;
    }
    ++pool.idle;
    lock.unlock();
    pool.wakes.acquire();
    lock.lock();
    job = pool.handed.front();
    pool.handed.pop_front();
  }
}

bool Same(const WorkerCall& a, CallKind kind, const std::string& target, std::type_index type) {
  return a.kind == kind && a.target == target && a.type == type;
}

}  // namespace

void RunOnWorker(WorkerCall call) {
  Pool& pool = ThePool();
  std::unique_lock lock(pool.mutex);
  std::string disk = DiskOf(pool, call.target);
  // The newest call of a kind takes the place of one still waiting.
  std::erase_if(pool.waiting,
                [&](const Job& job) { return job.disk == disk && job.call.kind == call.kind; });
  pool.waiting.push_back({std::move(call), std::move(disk)});
  const std::size_t toWake = StartWaiting(pool);
  lock.unlock();
  if (toWake > 0) pool.wakes.release(static_cast<std::ptrdiff_t>(toWake));
}

std::shared_ptr<void> AnswerUnderWay(CallKind kind, const std::string& target,
                                     std::type_index type) {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  for (const std::list<Job>* jobs : {&pool.running, &pool.waiting})
    for (const Job& job : *jobs)
      if (Same(job.call, kind, target, type)) return job.call.answer;
  return nullptr;
}

void SetDisks(std::vector<std::string> mountPoints) {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  pool.disks = std::move(mountPoints);
}

std::size_t WorkerThreads() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return pool.threads;
}

}  // namespace quorva::platform
