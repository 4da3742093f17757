/*
 * Turns the help state into a fresh view on each tick and keeps nothing of its own between calls.
 * The page number alone decides the texts, links and buttons, while the boxes depend on flags and
 * counts that the tick also advances in the state.
 */
#include "help/core/help_tick.h"

#include "help/core/page_table.h"

namespace quorva::help {

namespace {

constexpr std::int16_t kTicksShown = 20;  // a box shows on 19 ticks, hidden at the 20th

void Show(HelpView& v, Link link, bool shown) {
  v.linkShown[static_cast<int>(link)] = shown;
}

void ShowPage(HelpView& v, std::int16_t page) {
  // Pages count from 1 and the index is not checked here, so the page must have a row in the
  // table.
  const PageRow& row = PageTable()[page - 1];
  v.title = row.title;
  v.titleColour = row.titleColour;
  v.body = row.body;
  v.blueOverlay = row.blueOverlay;
  v.redOverlay = row.redOverlay;
  Show(v, Link::Label1, page == 1);
  Show(v, Link::label3, page == 1);
  Show(v, Link::Label4, page == 1);
  v.contactShown = page == 6;
}

void EnableButtons(HelpView& v, std::int16_t page) {
  v.prevEnabled = page > kFirstPage;
  v.nextEnabled = page < kLastPage;
}

// Only here are the boxes shown or hidden. The tick that brings a count to
// 20 still shows its box, then closes it.
void StepBox(bool& open, std::int16_t& ticks, bool& other, bool& shown) {
  if (open) {
    other = false;
    ++ticks;
  }
  // Taken before the limit is checked: from a count of 1, the 19th tick reaches 20 and still shows
  // the box, and the 20th finds it closed.
  shown = open;
  if (ticks >= kTicksShown) {
    open = false;
    ticks = 1;
  }
}

void ShowRestOfContents(HelpView& v, std::int16_t page) {
  Show(v, Link::Label12, page == 1);
  Show(v, Link::Label13, page == 1);
  Show(v, Link::Label16, page == 1);
  v.logoShown = page == 1;
  Show(v, Link::Label8, page == 3);
  Show(v, Link::Label9, page == 1);
  Show(v, Link::Label11, page == 1);
}

}  // namespace

HelpView StartView() {
  HelpView v;
  ShowPage(v, kFirstPage);
  EnableButtons(v, kFirstPage);
  ShowRestOfContents(v, kFirstPage);
  return v;
}

HelpView HelpTick(HelpState& s, TopmostPlacement& placement) {
  HelpView v;
  placement.KeepTopmost();
  ShowPage(v, s.CurrentPage);
  EnableButtons(v, s.CurrentPage);
  // The order decides which box wins if both are open: this call clears EnvBoxOpen, so the next
  // one reports that box as hidden.
  StepBox(s.ReqBoxOpen, s.ReqBoxTicks, s.EnvBoxOpen, v.reqBoxShown);
  StepBox(s.EnvBoxOpen, s.EnvBoxTicks, s.ReqBoxOpen, v.envBoxShown);
  ShowRestOfContents(v, s.CurrentPage);
  return v;
}

}  // namespace quorva::help
