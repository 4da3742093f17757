// Figures for a directory being written to: the main window on the offscreen
// platform, its real timer and watcher running, while another thread creates
// files in a directory of 10,000. The CPU the window's thread takes while
// 100 files a second arrive is set against the same window while one file
// arrives every 250 ms, which costs one reread every 250 ms; then the time
// from the last file created until the page counts it. Prints one
// "name value" line per figure.

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench/null_services.h"
#include "bench/timing.h"
#include "browser/ui/main_window.h"
#include "browser/ui/posix_directories.h"
#include "tests/support/temp_dir.h"

namespace quorva::bench {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kFiles = 10000;
constexpr milliseconds kRun(5000);

void MakeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
  if (fd >= 0) ::close(fd);
}

double CpuSeconds(clockid_t clock) {
  timespec t{};
  ::clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

class ChurnBench {
 public:
  ChurnBench() {
    SaveDefinitions(dir_ / "Quorva.dat", {"LZH", "AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG"});
    folder_ = dir_.MakeDir("busy");
    for (int i = 0; i < kFiles; ++i) MakeFile(folder_ + "/n" + std::to_string(i));
    null_.directory = folder_;
    window_ = std::make_unique<ui::MainWindow>(
        ui::WindowServices{null_, null_, null_, reader_, dir_.path(), "", [] {}});
    window_->StartUp();
    window_->show();
    window_->StartTimer();
    RunFor(milliseconds(500));
  }

  // The browser's CPU seconds, its window thread and the workers that read
  // for it, while files arrive every period for kRun; last is when the last
  // one was made. The writer's own CPU is not counted.
  double Arrivals(Clock::duration period, Clock::time_point& last) {
    std::atomic<bool> done = false;
    double writing = 0;
    const Clock::time_point start = Clock::now();
    const double before = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    std::thread writer([&] {
      const double writerBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
      for (Clock::time_point at = start; at < start + kRun; at += period) {
        std::this_thread::sleep_until(at);
        MakeFile(folder_ + "/churn" + std::to_string(made_++));
        last = Clock::now();
      }
      writing = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - writerBefore;
      done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    writer.join();
    return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before - writing;
  }

  // Milliseconds from last until the page counts every file.
  double CatchUp(Clock::time_point last) {
    while (window_->Core().State().FileCount < kFiles + made_) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - last).count();
  }

  void RunFor(Clock::duration time) {
    const Clock::time_point end = Clock::now() + time;
    while (Clock::now() < end) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

 private:
  testing::TempDir dir_;
  std::string folder_;
  int made_ = 0;
  NullServices null_;
  ui::PosixDirectories reader_;
  std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  using namespace quorva::bench;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ChurnBench bench;
  Clock::time_point last;
  const double floor = bench.Arrivals(milliseconds(250), last);
  bench.CatchUp(last);
  const double churn = bench.Arrivals(milliseconds(10), last);
  const double catchUp = bench.CatchUp(last);
  const double seconds = std::chrono::duration<double>(kRun).count();
  Print("churn_floor_cpu_percent", 100 * floor / seconds);
  Print("churn_cpu_percent", 100 * churn / seconds);
  Print("churn_cpu_ratio", churn / floor);
  Print("churn_catchup_ms", catchUp);
}
