#pragma once
// Timing helpers for benchmarks: the fastest of several rounds, and the two
// sides of a ratio measured in alternate rounds, so a busy moment of the
// machine does not skew one side.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <utility>

namespace quorva::bench {

// Nanoseconds that one call of fn takes.
template <typename Fn>
double Elapsed(Fn&& fn) {
  auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// Nanoseconds of processor time that one call of fn takes, on every thread
// of the process: work handed to workers counts too.
template <typename Fn>
double CpuElapsed(Fn&& fn) {
  const auto now = [] {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
  };
  const double start = now();
  fn();
  return now() - start;
}

// Nanoseconds per call of fn, the best of rounds rounds of calls each.
template <typename Fn>
double BestNanoseconds(Fn&& fn, long calls, int rounds) {
  double best = std::numeric_limits<double>::max();
  for (int r = 0; r < rounds; ++r) {
    double total = Elapsed([&] {
      for (long i = 0; i < calls; ++i) fn();
    });
    best = std::min(best, total / static_cast<double>(calls));
  }
  return best;
}

// The best of rounds for two measurements taken in turn; each returns the
// nanoseconds it measured.
template <typename A, typename B>
std::pair<double, double> BestInTurn(A&& a, B&& b, int rounds) {
  std::pair<double, double> best{std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::max()};
  for (int r = 0; r < rounds; ++r) {
    best.first = std::min(best.first, a());
    best.second = std::min(best.second, b());
  }
  return best;
}

// Keeps the compiler from dropping a computation whose result is unused.
template <typename T>
void KeepValue(const T& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

inline void Print(const char* name, double value) {
  std::printf("%s %.3f\n", name, value);
}

}  // namespace quorva::bench
