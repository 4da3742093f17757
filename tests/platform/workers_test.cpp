// The workers for calls that may block: bounded for each disk whatever it
// does, the newest call of a kind taking the place of one still waiting, a
// late call joined rather than asked again, and no call lost.
#include "platform/workers/workers.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/workers/late_call.h"
#include "tests/support/held.h"

namespace quorva::platform {
namespace {

using std::chrono::seconds;

void RunAt(const std::string& target, CallKind kind, std::function<void()> run) {
  RunOnWorker({kind, target, typeid(void), nullptr, std::move(run)});
}

bool Eventually(const std::function<bool()>& holds) {
  for (auto end = std::chrono::steady_clock::now() + seconds(20);
       std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(std::chrono::milliseconds(1)))
    if (holds()) return true;
  return holds();
}

class WorkersTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDisks({"/", "/dead", "/live"}); }
  void TearDown() override { SetDisks({"/"}); }
};

// Hundreds of clicks on the files of a dead disk hold no more threads than
// one disk may have; the newest call of each kind still runs once the disk
// answers, the ones it replaced never; another disk is served meanwhile.
TEST_F(WorkersTest, ADeadDiskHoldsAFewThreadsAndTheNewestCallRunsWhenItAnswers) {
  testing::Held disk;
  const std::size_t before = WorkerThreads();
  std::atomic<int> replacedRan = 0;
  std::atomic<bool> newestRan = false;
  for (int i = 0; i < 300; ++i) {
    RunAt("/dead/t" + std::to_string(i), CallKind::kTextRead, [&, stuck = disk.Waiter(), i] {
      stuck();
      if (i >= static_cast<int>(kThreadsADisk)) ++replacedRan;
    });
  }
  RunAt("/dead/last", CallKind::kTextRead, [&] { newestRan = true; });
  EXPECT_LE(WorkerThreads(), before + kThreadsADisk);

  std::promise<void> served;
  RunAt("/live/a", CallKind::kTextRead, [&] { served.set_value(); });
  EXPECT_EQ(served.get_future().wait_for(seconds(20)), std::future_status::ready)
      << "another disk waits behind the dead one";

  disk.Release();
  EXPECT_TRUE(Eventually([&] { return newestRan.load(); })) << "the newest call never ran";
  EXPECT_EQ(replacedRan, 0);
  EXPECT_TRUE(Eventually([&] { return WorkerThreads() <= before + 2; }))
      << "the threads are not given back: " << WorkerThreads();
}

// A call known to be late is joined by the same call asked again: one
// thread, one answer for both. One not yet waited for is asked anew.
TEST_F(WorkersTest, ALateCallIsJoinedByTheSameCallAskedAgain) {
  testing::Held disk;
  std::atomic<int> runs = 0;
  const auto read = [&, stuck = disk.Waiter()] {
    ++runs;
    stuck();
    return std::string("text");
  };
  auto first = LateCall<std::string>::Start(CallKind::kTextRead, "/dead/a", read);
  ASSERT_FALSE(first.WaitFor(std::chrono::milliseconds(1)));
  auto again = LateCall<std::string>::Start(CallKind::kTextRead, "/dead/a", read);
  disk.Release();
  ASSERT_TRUE(again.WaitFor(seconds(20)));
  EXPECT_EQ(again.Take(), "text");
  EXPECT_EQ(runs, 1);

  auto fresh = LateCall<std::string>::Start(CallKind::kTextRead, "/live/b", read);
  auto notJoined = LateCall<std::string>::Start(CallKind::kTextRead, "/live/b", read);
  ASSERT_TRUE(notJoined.WaitFor(seconds(20)));
  ASSERT_TRUE(fresh.WaitFor(seconds(20)));
  EXPECT_EQ(runs, 3);
}

// The last call of each kind runs, whether an idle worker is woken for it
// or a new one started, while other calls are stuck and several threads
// hand out calls at once: a wake given to no call, or a call left with no
// wake, leaves one never run.
TEST_F(WorkersTest, TheLastCallOfEachKindRunsWhileOthersAreStuck) {
  testing::Held disk;
  for (int i = 0; i < 3; ++i)
    RunAt("/live/stuck" + std::to_string(i), CallKind::kListing, disk.Waiter());
  constexpr CallKind kKinds[] = {CallKind::kTextRead, CallKind::kPictureLoad, CallKind::kWatch,
                                 CallKind::kMove};
  for (int round = 0; round < 20; ++round) {
    struct Lasts {  // held by the calls, as the last may still run when its round ends
      std::atomic<int> ran = 0;
    };
    const auto lasts = std::make_shared<Lasts>();
    std::vector<std::thread> handing;
    for (const CallKind kind : kKinds) {
      handing.emplace_back([kind, lasts] {
        for (int c = 0; c < 25; ++c)
          RunAt(c % 2 ? "/" : "/live/x", kind, [lasts, last = c == 24] {
            if (last) ++lasts->ran;
          });
      });
    }
    for (std::thread& thread : handing) thread.join();
    ASSERT_TRUE(Eventually([&] { return lasts->ran == 4; }))
        << "round " << round << ": " << lasts->ran << " of 4 last calls ran";
  }
}

// Hands out a call with no room for a thread's stack, then with room
// again: exits 0 when the call waited and then ran.
[[noreturn]] void CallWithoutRoomForThreads() {
  rlimit space{};
  ::getrlimit(RLIMIT_AS, &space);
  long pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1) std::exit(2);
  std::fclose(statm);
  // Room for a few small blocks, none for a thread's stack.
  const rlimit tight{rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (2 << 20), space.rlim_max};
  ::setrlimit(RLIMIT_AS, &tight);
  std::atomic<bool> ran = false;
  RunAt("/", CallKind::kListing, [&] { ran = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const bool ranTight = ran;
  ::setrlimit(RLIMIT_AS, &space);
  RunAt("/", CallKind::kMove, [] {});
  std::exit(!ranTight && Eventually([&] { return ran.load(); }) ? 0 : 1);
}

// A thread that cannot be started leaves its call waiting, and the program
// going; the call runs once threads can be had again.
TEST_F(WorkersTest, AThreadThatCannotStartLeavesItsCallForLater) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(CallWithoutRoomForThreads(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quorva::platform
