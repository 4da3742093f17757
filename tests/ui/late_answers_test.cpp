// A listing that comes after its tick: the ticks rest meanwhile, and its
// arrival, told from the reader's worker, wakes them.
#include <QCoreApplication>
#include <QTimer>
#include <thread>

#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

TEST_F(WindowTest, AListingThatComesLateWakesTheRestingTicks) {
  dir.MakeDir("slow");
  dir.Write("slow/late.txt");
  Open({{"a.txt", ""}});
  window->StartTimer();
  auto* timer1 = Find<QTimer>("Timer1");
  directories.stillReading.insert(dir / "slow");
  window->Core().EnterDirectory(dir / "slow");
  Tick(3);
  EXPECT_FALSE(timer1->isActive()) << "the ticks rest while the listing is coming";
  EXPECT_EQ(Row(0)->text(), " ");

  directories.stillReading.clear();
  std::thread(directories.wake).join();
  QCoreApplication::sendPostedEvents();  // the wake, without running any timer
  EXPECT_TRUE(timer1->isActive());
  Tick();
  EXPECT_EQ(Row(0)->text(), " late.txt");
}

}  // namespace
}  // namespace quorva::ui
