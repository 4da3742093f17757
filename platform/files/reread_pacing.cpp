#include "platform/files/reread_pacing.h"

#include <algorithm>

namespace quorva::platform {

namespace {

// Often enough that the page follows a busy directory without visible lag.
constexpr RereadPacing::Clock::duration kShortestPeriod = std::chrono::milliseconds(250);
// A reread in every fourth of the time at most.
constexpr int kCostShare = 4;

}  // namespace

void RereadPacing::Reread(Clock::time_point start, Clock::duration cost) {
  reread_ = true;
  start_ = start;
  cost_ = cost;
}

void RereadPacing::Forget() {
  reread_ = false;
}

RereadPacing::Clock::time_point RereadPacing::NextAllowed() const {
  if (!reread_) return Clock::time_point::min();
  return start_ + std::max(kShortestPeriod, kCostShare * cost_);
}

}  // namespace quorva::platform
