#pragma once
// Calls that may block in the kernel (a dead network share answers a stat
// after minutes, or never) run on a thread of their own. The caller waits
// for the answer only up to a short bound; one that comes later is there to
// be taken, and a Wakeup tells the side that gave up waiting that it came.
// The thread is never joined: one stuck in the kernel holds nothing the
// program needs to go on or to end. Plain C++, no Qt.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace quorva::platform {

// How long a call on the window's behalf is waited for before the window
// goes on without its answer: well under what a person notices, well over
// what a healthy disk takes.
inline constexpr std::chrono::milliseconds kAnswerBound{50};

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

 private:
  struct Line {
    std::mutex mutex;
    std::function<void()> wake;
  };
  std::shared_ptr<Line> line_;
};

// Runs call on a worker thread: an idle one if there is one, else a new
// one. Workers stay for the next call once theirs has ended, as starting a
// thread costs more than waking one; one stuck in its call is simply never
// idle again.
void RunOnWorker(std::function<void()> call);

// Runs call(0) to call(n - 1) on this thread and a few workers at once, and
// returns when every one has returned. For work that needs the processor,
// not the disk: it waits as long as the slowest call. Many small calls
// share out better than a few large ones. Up to helpers workers help: more
// pay only for calls that take long beside the wake of one.
inline constexpr std::size_t kFewHelpers = 3;
void RunInParallel(std::size_t n, const std::function<void(std::size_t)>& call,
                   std::size_t helpers = kFewHelpers);

// The answer of one call, running or done. Dropping it leaves the call to
// end on its own; its answer then goes nowhere.
template <typename T>
class LateCall {
 public:
  LateCall() = default;

  // Starts call on a thread of its own. wake runs on that thread when the
  // answer comes, if someone found it missing before.
  template <typename Call>
  static LateCall Start(Call call, Wakeup wake = {}) {
    LateCall late;
    late.state_ = std::make_shared<State>();
    RunOnWorker([state = late.state_, call = std::move(call), wake = std::move(wake)]() mutable {
      T answer = call();
      bool missed = false;
      {
        std::lock_guard lock(state->mutex);
        state->answer = std::move(answer);
        missed = state->missed;
      }
      state->done.notify_all();
      if (missed) wake();
    });
    return late;
  }

  // A call was started and its answer not yet taken.
  bool Valid() const { return state_ != nullptr; }
  // Waits for the answer at most bound; true when it is there.
  bool WaitFor(std::chrono::milliseconds bound) const {
    std::unique_lock lock(state_->mutex);
    const bool there =
        state_->done.wait_for(lock, bound, [&] { return state_->answer.has_value(); });
    state_->missed = state_->missed || !there;
    return there;
  }
  bool Ready() const { return Valid() && WaitFor(std::chrono::milliseconds(0)); }
  // The answer, once Ready, left to be taken.
  const T& Peek() const {
    std::lock_guard lock(state_->mutex);
    return *state_->answer;
  }
  // The answer, once Ready; the call is then no longer Valid.
  T Take() {
    const std::shared_ptr<State> state = std::move(state_);
    std::lock_guard lock(state->mutex);
    return std::move(*state->answer);
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<T> answer;
    bool missed = false;  // a wait ended without the answer
  };
  std::shared_ptr<State> state_;
};

}  // namespace quorva::platform
