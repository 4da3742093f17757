#include "platform/files/late_call.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace quorva::platform {
namespace {

// Each call runs once, and all have ended when RunInParallel returns, also
// the ones that workers took.
TEST(RunInParallel, RunsEveryCallOnceAndWaitsForAll) {
  for (const std::size_t helpers : {std::size_t{0}, kFewHelpers, std::size_t{7}}) {
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{12}}) {
      std::vector<std::atomic<int>> runs(n);
      RunInParallel(
          n,
          [&](std::size_t i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++runs[i];
          },
          helpers);
      for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(runs[i], 1) << n << " calls, call " << i << ", " << helpers << " helpers";
    }
  }
}

// Every call runs once, whether an idle worker is woken for it or a new one
// started, while others are stuck in theirs and while several threads hand
// out calls at once: a wake given to no call, or a call left with no wake,
// leaves one never run.
TEST(RunOnWorker, RunsEveryCallOnceWhileOthersAreStuck) {
  std::promise<void> unstick;
  const std::shared_future<void> stuck = unstick.get_future().share();
  std::atomic<int> stuckEnded = 0;
  for (int i = 0; i < 3; ++i) RunOnWorker([stuck, &stuckEnded] { stuck.wait(), ++stuckEnded; });
  for (int round = 0; round < 20; ++round) {
    constexpr int kThreads = 4, kCalls = 25;
    struct Calls {  // held by the calls, as the last may still run when its round ends
      std::atomic<int> ran = 0;
      std::promise<void> allRan;
    };
    const auto calls = std::make_shared<Calls>();
    std::future<void> allRan = calls->allRan.get_future();
    std::vector<std::thread> handing;
    for (int t = 0; t < kThreads; ++t) {
      handing.emplace_back([calls] {
        for (int c = 0; c < kCalls; ++c)
          RunOnWorker([calls] {
            if (++calls->ran == kThreads * kCalls) calls->allRan.set_value();
          });
      });
    }
    for (std::thread& thread : handing) thread.join();
    ASSERT_EQ(allRan.wait_for(std::chrono::seconds(20)), std::future_status::ready)
        << "round " << round << ": " << calls->ran << " of " << kThreads * kCalls << " calls ran";
  }
  unstick.set_value();
  while (stuckEnded != 3) std::this_thread::yield();
}

}  // namespace
}  // namespace quorva::platform
