#include "platform/files/late_call.h"

#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
}  // namespace quorva::platform
