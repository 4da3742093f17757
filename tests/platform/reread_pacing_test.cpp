/*
 * Gives RereadPacing chosen start times and read costs and compares the moment it allows the next
 * read, so no test sleeps. A finished read is reported with Reread, which moves NextAllowed on,
 * and Forget takes it back to the earliest time.
 */
#include "platform/files/reread_pacing.h"

#include <gtest/gtest.h>

namespace quorva::platform {
namespace {

using std::chrono::milliseconds;
using Clock = RereadPacing::Clock;

TEST(RereadPacing, AQuietDirectoryIsReadAtOnce) {
  RereadPacing pacing;
  EXPECT_EQ(pacing.NextAllowed(), Clock::time_point::min());
  pacing.Reread(Clock::now(), milliseconds(5));
  pacing.Forget();  // moved to another directory
  EXPECT_EQ(pacing.NextAllowed(), Clock::time_point::min());
}

// A directory by default: every quarter second, and a quarter of the time.
// The mount table: every 100 ms, and never more than 500 ms apart.
TEST(RereadPacing, ABusySourceIsReadAtMostEveryPeriodAndAQuarterOfTheTime) {
  // The period is four times the cost, held within the limits: 62 ms gives 248, raised to 250;
  // 8000 ms gives 32000, cut to 500 for the mounts.
  const RereadPacing directory, mounts(milliseconds(100), milliseconds(500));
  const struct {
    const char* what;
    const RereadPacing& pacing;
    milliseconds cost, period;
  } cases[] = {
      {"a small directory", directory, milliseconds(0), milliseconds(250)},
      {"a reread of a tenth of the period", directory, milliseconds(25), milliseconds(250)},
      {"a reread of a quarter of the shortest period", directory, milliseconds(62),
       milliseconds(250)},
      {"a long reread", directory, milliseconds(100), milliseconds(400)},
      {"a very long reread", directory, milliseconds(900), milliseconds(3600)},
      {"a quick read of the mounts", mounts, milliseconds(1), milliseconds(100)},
      {"a slow read of the mounts", mounts, milliseconds(50), milliseconds(200)},
      {"a read of the mounts a slow disk held up", mounts, milliseconds(8000), milliseconds(500)},
  };
  const Clock::time_point start = Clock::now();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy, so that no case sees the read reported by an earlier one.
    RereadPacing pacing = c.pacing;
    pacing.Reread(start, c.cost);
    EXPECT_EQ(pacing.NextAllowed() - start, c.period);
  }
}

}  // namespace
}  // namespace quorva::platform
