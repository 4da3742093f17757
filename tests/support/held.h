#pragma once
// What a test holds back on a worker, as a slow disk would hold a call in
// the kernel, until the test releases it.

#include <atomic>
#include <functional>
#include <future>

namespace quorva::testing {

class Held {
 public:
  Held() : released_(release_.get_future().share()) {}
  ~Held() { Release(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  void Wait() const { released_.wait(); }
  // A wait that a worker may run after the test has let go of this.
  std::function<void()> Waiter() const {
    return [released = released_] { released.wait(); };
  }
  void Release() {
    if (!done_.exchange(true)) release_.set_value();
  }

 private:
  std::promise<void> release_;
  std::shared_future<void> released_;
  std::atomic<bool> done_ = false;
};

}  // namespace quorva::testing
