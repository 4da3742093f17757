#pragma once
// The answer of a call that may block in the kernel, run on a worker (see
// workers.h). The caller waits for it only up to a bound; one that comes
// later is there to be taken, and a Wakeup tells the side that gave up
// waiting that it came. The worker is never joined: one stuck in the kernel
// holds nothing the program needs to go on or to end. Plain C++, no Qt.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/workers/answer_wait.h"
#include "platform/workers/workers.h"

namespace quorva::platform {

// A way back from workers to whoever waits for their late answers. Copies
// share one line, whose call can be set, or cut (set to nothing) by a
// waiting side that goes: no call runs once Set has returned.
class Wakeup {
 public:
  Wakeup() : line_(std::make_shared<Line>()) {}
  void Set(std::function<void()> wake) const {
    std::lock_guard lock(line_->mutex);
    line_->wake = std::move(wake);
  }
  // From any thread.
  void operator()() const {
    std::lock_guard lock(line_->mutex);
    if (line_->wake) line_->wake();
  }
  bool operator==(const Wakeup& other) const { return line_ == other.line_; }

 private:
  struct Line {
    std::mutex mutex;
    std::function<void()> wake;
  };
  std::shared_ptr<Line> line_;
};

// The answer of one call, running, waiting for a worker, or done. Dropping
// it leaves the call to end on its own; its answer then goes nowhere.
template <typename T>
class LateCall {
 public:
  LateCall() = default;

  // Starts call, of kind on target, on a worker. The same call still under
  // way and known to be late is joined instead: a disk that is slow to
  // answer is not asked again. One not yet late would answer soon, as it
  // stood before what is asked now. wake runs on the worker when the answer
  // comes, if a wait for it ended without it.
  template <typename Call>
  static LateCall Start(CallKind kind, const std::string& target, Call call, Wakeup wake = {}) {
    LateCall late;
    late.state_ = std::static_pointer_cast<State>(AnswerUnderWay(kind, target, typeid(State)));
    if (late.state_ && late.state_->Join(wake)) return late;
    late.state_ = std::make_shared<State>();
    late.state_->wakes.push_back(std::move(wake));
    RunOnWorker(
        {kind, target, typeid(State), late.state_,
         [state = late.state_, call = std::move(call)]() mutable { state->Answer(call()); }});
    return late;
  }

  // A call was started and its answer not yet taken.
  bool Valid() const { return state_ != nullptr; }
  // Waits for the answer at most bound; true when it is there.
  bool WaitFor(std::chrono::nanoseconds bound) const { return state_->WaitFor(bound); }
  // Waits as long as the window's thread may now (see answer_wait.h).
  bool Await() const {
    const bool there = WaitFor(WaitAllowed());
    WaitEnded(there);
    return there;
  }
  bool Ready() const { return Valid() && WaitFor(std::chrono::nanoseconds(0)); }
  // The answer, once Ready, left to be taken.
  const T& Peek() const {
    std::lock_guard lock(state_->mutex);
    return *state_->answer;
  }
  // The answer, once Ready; the call is then no longer Valid.
  T Take() {
    const std::shared_ptr<State> state = std::move(state_);
    std::lock_guard lock(state->mutex);
    state->taken = true;
    return std::move(*state->answer);
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<T> answer;
    bool missed = false;  // a wait ended without the answer
    bool taken = false;   // the answer is gone to whoever took it
    std::vector<Wakeup> wakes;

    // False unless the call was waited for in vain and its answer is still
    // to be taken.
    bool Join(Wakeup wake) {
      std::lock_guard lock(mutex);
      if (taken || !missed) return false;
      if (std::find(wakes.begin(), wakes.end(), wake) == wakes.end())
        wakes.push_back(std::move(wake));
      return true;
    }
    bool WaitFor(std::chrono::nanoseconds bound) {
      std::unique_lock lock(mutex);
      const bool there = done.wait_for(lock, bound, [&] { return answer.has_value(); });
      missed = missed || !there;
      return there;
    }
    void Answer(T value) {
      std::vector<Wakeup> toWake;
      {
        std::lock_guard lock(mutex);
        answer = std::move(value);
        if (missed) toWake = wakes;
      }
      done.notify_all();
      for (const Wakeup& wake : toWake) wake();
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace quorva::platform
