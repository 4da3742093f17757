// The viewer's handlers and tick, driven tick by tick as the timer would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "help/core/help_events.h"
#include "help/core/help_tick.h"
#include "help/core/page_table.h"

namespace quorva::help {
namespace {

// Stands in for the real window placement and counts the requests, so a test can see that one tick
// asks exactly once.
struct CountingPlacement : TopmostPlacement {
  int calls = 0;
  void KeepTopmost() override { ++calls; }
};

using Event = std::function<void(HelpState&)>;

// Storing the handlers as one function type lets the tables below mix them with page links and
// ticks in the same list.
const Event kContents = ShowContents, kBack = GoBack, kNext = GoNext, kDefine = FollowDefineLink,
            kReqLink = ToggleReqBox, kEnvLink = ToggleEnvBox, kText = ClickPageText,
            kReqBox = CloseReqBox, kEnvBox = CloseEnvBox;
// The page is captured by value because the returned handler outlives this call.
Event PageLink(std::int16_t page) {
  return [page](HelpState& s) { FollowPageLink(s, page); };
}

HelpState OnPage(std::int16_t page) {
  HelpState s;
  s.CurrentPage = page;
  return s;
}

// No tick runs here, so the handlers themselves must keep the page in range. From page 6, two
// nexts give 7 and then 7 again, not 8 until some later correction.
TEST(HelpNavigation, HandlersMoveThePageWithinItsBounds) {
  const struct {
    const char* name;
    std::int16_t from;
    std::vector<Event> events;
    std::int16_t to;
  } cases[] = {
      {"contents from any page", 5, {kContents}, 1},
      {"back on the first page does nothing", 1, {kBack}, 1},
      {"back", 4, {kBack}, 3},
      {"next", 3, {kNext}, 4},
      {"next on the last page does nothing", 7, {kNext}, 7},
      {"two nexts between ticks on page 6 stop at 7", 6, {kNext, kNext}, 7},
      {"two backs between ticks on page 2 stop at 1", 2, {kBack, kBack}, 1},
      {"プログラムについて", 1, {PageLink(2)}, 2},
      {"定義 inside page 3", 3, {PageLink(5)}, 5},
      {"定義する", 1, {kDefine}, 5},
      {"the box links and closing clicks leave the page",
       3,
       {kReqLink, kEnvLink, kText, kReqBox},
       3},
  };
  for (const auto& c : cases) {
    HelpState s = OnPage(c.from);
    for (const Event& e : c.events) e(s);
    EXPECT_EQ(s.CurrentPage, c.to) << c.name;
  }
}

TEST(HelpNavigation, AClickShowsItsPageAtTheNextTickNotAtOnce) {
  HelpState s;
  CountingPlacement placement;
  HelpView v = HelpTick(s, placement);
  FollowPageLink(s, 4);
  // v is still the view returned by the tick before the click; page 4 appears only in the view
  // that the next tick returns.
  EXPECT_EQ(v.titleColour, kRed);
  v = HelpTick(s, placement);
  EXPECT_EQ(v.title, "   使用条件");
  EXPECT_EQ(v.titleColour, kButtonText);
  ShowContents(s);
  v = HelpTick(s, placement);
  EXPECT_EQ(v.title, "  はじめに");
  EXPECT_EQ(v.titleColour, kRed);
}

// Which controls belong to which page is written out here, while titles, colours and texts are
// compared with PageTable, so a change of wording there needs no change in this test.
TEST(HelpTickView, EachPageShowsItsOwnControls) {
  const struct {
    std::int16_t page;
    bool contents, definition, contact, prev, next;
  } cases[] = {
      {1, true, false, false, false, true},  {2, false, false, false, true, true},
      {3, false, true, false, true, true},   {4, false, false, false, true, true},
      {5, false, false, false, true, true},  {6, false, false, true, true, true},
      {7, false, false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    HelpState s = OnPage(c.page);
    CountingPlacement placement;
    const HelpView v = HelpTick(s, placement);
    // Pages count from 1 and the table's rows from 0.
    const PageRow& row = PageTable()[c.page - 1];
    EXPECT_EQ(v.title, row.title);
    EXPECT_EQ(v.titleColour, row.titleColour);
    EXPECT_EQ(v.body, row.body);
    EXPECT_EQ(v.blueOverlay, row.blueOverlay);
    EXPECT_EQ(v.redOverlay, row.redOverlay);
    for (Link link : {Link::Label1, Link::Label13, Link::label3, Link::Label4, Link::Label9,
                      Link::Label11, Link::Label16, Link::Label12}) {
      EXPECT_EQ(v.Shown(link), c.contents) << "contents link " << int(link);
    }
    EXPECT_EQ(v.logoShown, c.contents);
    EXPECT_EQ(v.Shown(Link::Label8), c.definition);
    EXPECT_EQ(v.contactShown, c.contact);
    EXPECT_EQ(v.prevEnabled, c.prev);
    EXPECT_EQ(v.nextEnabled, c.next);
    // placement is new for each page, so this means one call per tick, whatever the page.
    EXPECT_EQ(placement.calls, 1);
  }
}

TEST(HelpTickView, TheStartViewIsWhatTheFirstTickShows) {
  HelpState s;
  CountingPlacement placement;
  // If the two differed, the viewer would visibly change at its first tick without a click.
  EXPECT_EQ(StartView(), HelpTick(s, placement));
  EXPECT_EQ(StartView().title, "  はじめに");
  EXPECT_EQ(StartView().body, "   QuorvaExplorerをダウンロードして頂きありがとうございます。");
}

// Which boxes the next ticks show, one letter per tick: R, E or '-'.
std::string Shown(HelpState& s, int ticks) {
  // Ticks the caller's state, so a second call goes on where the first stopped.
  CountingPlacement placement;
  std::string shown;
  for (int i = 0; i < ticks; ++i) {
    const HelpView v = HelpTick(s, placement);
    // An exclamation mark stands for both boxes at once; no expected string contains it, so that
    // state fails every comparison.
    shown += v.reqBoxShown ? (v.envBoxShown ? '!' : 'R') : (v.envBoxShown ? 'E' : '-');
  }
  return shown;
}

TEST(HelpBoxes, ABoxShowsForNineteenTicksFromTheFirstTickAfterItsClick) {
  for (const auto& [link, letter] : {std::pair{kReqLink, 'R'}, std::pair{kEnvLink, 'E'}}) {
    HelpState s;
    link(s);
    // Of 21 ticks the first 19 show the box and the last two do not, so it also stays closed once
    // its time is up.
    EXPECT_EQ(Shown(s, 21), std::string(19, letter) + "--");
    EXPECT_FALSE(s.ReqBoxOpen || s.EnvBoxOpen);
    EXPECT_EQ(s.ReqBoxTicks, 1);
    EXPECT_EQ(s.EnvBoxTicks, 1);
  }
}

// The counter starts at 1 and is n + 1 after tick n, so it is 19 after the 18 ticks of the loop.
// The next tick would bring it to 20; instead it goes back to 1 and the box is marked closed,
// though the view of that same tick still contains it.
TEST(HelpBoxes, TheCounterRisesByOneEachTickAndStartsAgainAtTwenty) {
  HelpState s;
  CountingPlacement placement;
  ToggleReqBox(s);
  EXPECT_EQ(s.ReqBoxTicks, 1);
  for (int tick = 1; tick <= 18; ++tick) {
    HelpTick(s, placement);
    EXPECT_EQ(s.ReqBoxTicks, tick + 1);
  }
  EXPECT_TRUE(HelpTick(s, placement).reqBoxShown);  // the 19th tick still shows it
  EXPECT_FALSE(s.ReqBoxOpen);
  EXPECT_EQ(s.ReqBoxTicks, 1);
  EXPECT_FALSE(HelpTick(s, placement).reqBoxShown);  // the 20th hides it
}

// Each inner list holds the clicks made before one tick, and each tick adds one letter to the
// result. An empty list is a tick without clicks: in the first case the box shows for two ticks,
// the click before the third hides it, and the fourth stays empty.
TEST(HelpBoxes, ClicksBetweenTicksOpenAndCloseTheBoxes) {
  const struct {
    const char* name;
    std::vector<std::vector<Event>> clicksBeforeEachTick;
    const char* shown;
  } cases[] = {
      {"a second click hides it at the next tick", {{kReqLink}, {}, {kReqLink}, {}}, "RR--"},
      {"a third click shows it again for a full count",
       {{kReqLink}, {kReqLink}, {kReqLink}},
       "R-R"},
      {"two clicks within one tick never show it", {{kReqLink, kReqLink}, {}}, "--"},
      {"the other link swaps the boxes at the same tick", {{kReqLink}, {kEnvLink}}, "RE"},
      {"a click on the box closes it", {{kReqLink}, {kReqBox}}, "R-"},
      {"a click on EnvBox closes it", {{kEnvLink}, {kEnvBox}}, "E-"},
      {"a click on the page text or title closes either",
       {{kEnvLink}, {kText}, {kReqLink}, {kText}},
       "E-R-"},
      {"a page link closes both", {{kEnvLink}, {PageLink(7)}, {kReqLink}, {PageLink(2)}}, "E-R-"},
      {"定義する leaves EnvBox open", {{kEnvLink}, {kDefine}}, "EE"},
      {"定義する closes ReqBox", {{kReqLink}, {kDefine}}, "R-"},
      {"the buttons leave an open box open", {{kReqLink}, {kNext}, {kBack}, {kContents}}, "RRRR"},
      {"closing clicks on a closed box do nothing", {{kReqBox, kEnvBox, kText}}, "-"},
  };
  for (const auto& c : cases) {
    HelpState s;
    std::string shown;
    for (const std::vector<Event>& clicks : c.clicksBeforeEachTick) {
      for (const Event& click : clicks) click(s);
      shown += Shown(s, 1);
    }
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

// Five ticks take the counter from 1 to 6, and closing leaves it there. If reopening did not set
// it back to 1, it would reach twenty after 14 more ticks and the box would vanish early instead
// of showing for 19.
TEST(HelpBoxes, AClosingClickKeepsTheCounterAndReopeningRestartsIt) {
  HelpState s;
  ToggleEnvBox(s);
  Shown(s, 5);
  CloseEnvBox(s);
  EXPECT_EQ(s.EnvBoxTicks, 6);
  ToggleEnvBox(s);
  EXPECT_EQ(s.EnvBoxTicks, 1);
  EXPECT_EQ(Shown(s, 20), std::string(19, 'E') + "-");
}

// Every short sequence of events and ticks keeps the state's invariants.
TEST(HelpBoxes, NoSequenceOpensBothBoxesOrLeavesThePageRange) {
  CountingPlacement placement;
  // The last entry is a tick, so ticks fall at every position among the clicks. It refers to
  // placement, which therefore has to be declared before this list.
  const std::vector<Event> events = {kContents,
                                     kBack,
                                     kNext,
                                     kDefine,
                                     kReqLink,
                                     kEnvLink,
                                     kText,
                                     kReqBox,
                                     kEnvBox,
                                     PageLink(3),
                                     [&](HelpState& s) { HelpTick(s, placement); }};
  const int n = int(events.size());
  // Runs all 11 to the 4th, or 14641, sequences of four events. The code is read as a base-11
  // number, lowest digit first: 15 gives 4, 1, 0, 0, which is kReqLink, kBack and kContents twice.
  // A reported code can be turned back into its sequence the same way.
  for (int code = 0; code < n * n * n * n; ++code) {
    HelpState s;
    for (int step = 0, c = code; step < 4; ++step, c /= n) {
      events[c % n](s);
      // Checked after every step and not just at the end, since a later event could undo a broken
      // state.
      ASSERT_FALSE(s.ReqBoxOpen && s.EnvBoxOpen) << "sequence " << code;
      ASSERT_TRUE(s.CurrentPage >= 1 && s.CurrentPage <= 7);
      ASSERT_TRUE(s.ReqBoxTicks >= 1 && s.ReqBoxTicks < 20 && s.EnvBoxTicks >= 1 &&
                  s.EnvBoxTicks < 20);
    }
  }
}

}  // namespace
}  // namespace quorva::help
