#include "platform/files/reread_pacing.h"

#include <algorithm>

namespace quorva::platform {

namespace {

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
  return start_ + std::min(std::max(shortestPeriod_, kCostShare * cost_), longestPeriod_);
}

}  // namespace quorva::platform
