#include "platform/files/late_call.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace quorva::platform {
namespace {

// Each call runs once, at the same time as the others, and all have ended
// when RunInParallel returns.
TEST(RunInParallel, RunsEveryCallAtOnceAndWaitsForAll) {
  for (const std::size_t n : {std::size_t{1}, std::size_t{4}}) {
    std::vector<std::atomic<int>> runs(n);
    std::atomic<std::size_t> started = 0;
    RunInParallel(n, [&](std::size_t i) {
      ++started;
      while (started < n) std::this_thread::yield();  // never ends if the calls take turns
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++runs[i];
    });
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(runs[i], 1) << n << " calls, call " << i;
  }
}

}  // namespace
}  // namespace quorva::platform
