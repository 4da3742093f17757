#include "platform/workers/answer_wait.h"

#include <algorithm>
#include <optional>

namespace quorva::platform {
namespace {

using Clock = std::chrono::steady_clock;

// Where the bound of the waits under way ends; none between them.
thread_local std::optional<Clock::time_point> boundEnds;

}  // namespace

void BeginAction() {
  boundEnds.reset();
}

std::chrono::nanoseconds WaitAllowed() {
  const Clock::time_point now = Clock::now();
  if (!boundEnds) boundEnds = now + kAnswerBound;
  return std::max<std::chrono::nanoseconds>(*boundEnds - now, std::chrono::nanoseconds(0));
}

void WaitEnded(bool answered) {
  if (answered) boundEnds.reset();
}

}  // namespace quorva::platform
