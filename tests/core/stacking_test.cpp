// Keeping the window on top: the stacking step, its suspension, and help.
#include <gtest/gtest.h>

#include <functional>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;
using Calls = std::vector<std::string>;

// Starts past the first tick and empties the placer's record, so each test sees just the
// placements it causes itself.
struct Stacking : ::testing::Test {
  Stacking() {
    f.Start();
    f.Ticks(1);
    f.placer.Take();
  }
  // The placements the next tick makes.
  Calls Tick() {
    f.Ticks(1);
    return f.placer.Take();
  }
  BrowserFixture f;
};

// The tick that finds the box changed only takes the new state into StackMode. Placing starts with
// the tick after it and is then repeated on every tick, in both directions.
TEST_F(Stacking, ABoxChangeIsPlacedFromTheSecondTickOn) {
  EXPECT_EQ(Tick(), Calls{"normal"});
  f.browser->TopmostBoxClick(true);
  EXPECT_TRUE(f.state().NeedsRedraw);
  EXPECT_EQ(f.state().StackMode, Normal);
  EXPECT_EQ(Tick(), Calls{});
  EXPECT_EQ(f.state().StackMode, Topmost);
  EXPECT_EQ(Tick(), Calls{"topmost"});
  EXPECT_EQ(Tick(), Calls{"topmost"});
  f.browser->TopmostBoxClick(false);
  EXPECT_EQ(Tick(), Calls{});
  EXPECT_EQ(f.state().StackMode, Normal);
  EXPECT_EQ(Tick(), Calls{"normal"});
}

// The box is compared with StackMode at the tick, not click by click. Two clicks that cancel out
// leave no difference, so this tick places at once instead of skipping a turn.
TEST_F(Stacking, OnlyTheBoxStateAtTheTickCounts) {
  f.browser->TopmostBoxClick(true);
  f.browser->TopmostBoxClick(false);
  EXPECT_EQ(Tick(), Calls{"normal"});
  EXPECT_EQ(f.state().StackMode, Normal);
}

// An event with the StackMode and the placements expected as soon as it returns, before any tick.
struct Event {
  const char* name;
  std::function<void(Browser&)> run;
  std::int16_t to;
  Calls placed;
};

// Runs the seven events from each of the three modes. The outcome depends on the event alone: even
// from Topmost with the box still checked, closing a dialog gives Normal, and it is left to the
// ticks to go back to Topmost.
TEST_F(Stacking, EventsFromEveryMode) {
  const Event events[] = {
      {"SuspendStacking", [](Browser& b) { b.SuspendStacking(); }, Suspended, {"drop"}},
      {"OpenVersionDialog", [](Browser& b) { b.OpenVersionDialog(); }, Suspended, {"drop"}},
      {"DriveSelectorActive", [](Browser& b) { b.DriveSelectorActive(); }, Suspended, {}},
      {"CloseVersionDialog", [](Browser& b) { b.CloseVersionDialog(); }, Normal, {}},
      {"CancelDefinitions", [](Browser& b) { b.CancelDefinitions(); }, Normal, {}},
      {"AcceptDefinitions",
       [](Browser& b) { b.AcceptDefinitions(testing::kExtensions); },
       Normal,
       {}},
      {"SelectDrive", [](Browser& b) { b.SelectDrive("/media/usb"); }, Normal, {}},
  };
  struct From {
    const char* name;
    std::function<void(BrowserFixture&)> reach;
    std::int16_t mode;
  };
  const From froms[] = {
      {"Normal", [](BrowserFixture&) {}, Normal},
      {"Topmost",
       [](BrowserFixture& x) {
         // The click alone leaves StackMode as it was, so a tick is needed to reach Topmost.
         // Suspension takes effect at once.
         x.browser->TopmostBoxClick(true);
         x.Ticks(1);
       },
       Topmost},
      {"Suspended", [](BrowserFixture& x) { x.browser->DriveSelectorActive(); }, Suspended},
  };
  for (const From& from : froms) {
    for (const Event& e : events) {
      SCOPED_TRACE(::testing::Message() << from.name << " then " << e.name);
      // A fresh browser for each pair, so that no mode or box state carries over to the next.
      BrowserFixture x;
      x.Start();
      from.reach(x);
      ASSERT_EQ(x.state().StackMode, from.mode);
      // Drops the placements made on the way, leaving those of the event itself.
      x.placer.Take();
      e.run(*x.browser);
      EXPECT_EQ(x.state().StackMode, e.to);
      EXPECT_EQ(x.placer.Take(), e.placed);
    }
  }
}

// The checked box is kept but not acted on while suspended. Closing the dialog sets Normal, the
// first tick then finds the box checked and the second places the window on top.
TEST_F(Stacking, WhileSuspendedTheBoxHasNoEffectUntilADialogButton) {
  f.browser->OpenVersionDialog();
  f.placer.Take();
  f.browser->TopmostBoxClick(true);
  EXPECT_EQ(Tick(), Calls{});
  EXPECT_EQ(Tick(), Calls{});
  EXPECT_EQ(f.state().StackMode, Suspended);
  f.browser->CloseVersionDialog();
  EXPECT_EQ(Tick(), Calls{});
  EXPECT_EQ(Tick(), Calls{"topmost"});
}

TEST_F(Stacking, StartHelpUnchecksTheBoxAsAClickWould) {
  f.browser->TopmostBoxClick(true);
  // One tick to take in the box and one to place. By then the redraw is done, so the one seen
  // below comes from StartHelp.
  f.Ticks(2);
  f.placer.Take();
  ASSERT_FALSE(f.state().NeedsRedraw);
  f.browser->StartHelp();
  EXPECT_FALSE(f.model().check2);
  EXPECT_TRUE(f.state().NeedsRedraw);
  EXPECT_EQ(f.help.starts, 1);
  EXPECT_EQ(Tick(), Calls{});
  EXPECT_EQ(Tick(), Calls{"normal"});
}

// With nothing to uncheck no redraw is asked for, and a second call starts help again.
TEST_F(Stacking, StartHelpWithTheBoxUncheckedOnlyStartsHelp) {
  f.browser->StartHelp();
  f.browser->StartHelp();
  EXPECT_EQ(f.help.starts, 2);
  EXPECT_FALSE(f.state().NeedsRedraw);
  EXPECT_EQ(f.placer.Take(), Calls{});
}

}  // namespace
}  // namespace quorva
