#pragma once
// When a watched directory, or the mount table, may be read again. The
// first change in a quiet time is read at once; while changes keep coming,
// rereads start at most once a shortest period (250 ms unless told), and
// further apart where a reread takes long, so that rereading keeps to about
// a quarter of a core, up to a longest period where one is given. Plain
// C++: the times are given, so tests need no clock.

#include <chrono>

namespace quorva::platform {

class RereadPacing {
 public:
  using Clock = std::chrono::steady_clock;

  // 250 ms is often enough that the page follows a busy directory without
  // visible lag.
  explicit RereadPacing(Clock::duration shortestPeriod = std::chrono::milliseconds(250),
                        Clock::duration longestPeriod = Clock::duration::max())
      : shortestPeriod_(shortestPeriod), longestPeriod_(longestPeriod) {}

  // A reread started at start and took cost.
  void Reread(Clock::time_point start, Clock::duration cost);
  // Another directory is watched: its first change is read at once.
  void Forget();
  // The earliest time the next reread may start.
  Clock::time_point NextAllowed() const;

 private:
  Clock::duration shortestPeriod_;
  Clock::duration longestPeriod_;
  bool reread_ = false;
  Clock::time_point start_;
  Clock::duration cost_{};
};

}  // namespace quorva::platform
