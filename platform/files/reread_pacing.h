#pragma once
// When a watched directory may be read again. The first change in a quiet
// directory is read at once; while changes keep coming, rereads start at
// most every 250 ms, and further apart for a directory whose reread takes
// long, so that rereading keeps to about a quarter of a core. Plain C++:
// the times are given, so tests need no clock.

#include <chrono>

namespace quorva::platform {

class RereadPacing {
 public:
  using Clock = std::chrono::steady_clock;

  // A reread started at start and took cost.
  void Reread(Clock::time_point start, Clock::duration cost);
  // Another directory is watched: its first change is read at once.
  void Forget();
  // The earliest time the next reread may start.
  Clock::time_point NextAllowed() const;

 private:
  bool reread_ = false;
  Clock::time_point start_;
  Clock::duration cost_{};
};

}  // namespace quorva::platform
