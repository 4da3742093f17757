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

TEST(RereadPacing, ABusyDirectoryIsReadAtMostEveryQuarterSecondAndAQuarterOfTheTime) {
  const struct {
    const char* what;
    milliseconds cost, period;
  } cases[] = {
      {"a small directory", milliseconds(0), milliseconds(250)},
      {"a reread of a tenth of the period", milliseconds(25), milliseconds(250)},
      {"a reread of a quarter of the shortest period", milliseconds(62), milliseconds(250)},
      {"a long reread", milliseconds(100), milliseconds(400)},
      {"a very long reread", milliseconds(900), milliseconds(3600)},
  };
  const Clock::time_point start = Clock::now();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RereadPacing pacing;
    pacing.Reread(start, c.cost);
    EXPECT_EQ(pacing.NextAllowed() - start, c.period);
  }
}

TEST(RereadPacing, TheShortestAndLongestPeriodsWhereGiven) {
  const struct {
    const char* what;
    milliseconds cost, period;
  } cases[] = {
      {"a quick read", milliseconds(1), milliseconds(100)},
      {"a slow read: a quarter of the time still", milliseconds(50), milliseconds(200)},
      {"a read a slow disk held up", milliseconds(8000), milliseconds(500)},
  };
  const Clock::time_point start = Clock::now();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RereadPacing pacing(milliseconds(100), milliseconds(500));
    pacing.Reread(start, c.cost);
    EXPECT_EQ(pacing.NextAllowed() - start, c.period);
  }
}

}  // namespace
}  // namespace quorva::platform
