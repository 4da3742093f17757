/*
 * Copies what a tick depends on, for comparing before and after.
 */
#include "browser/core/tick_facts.h"

namespace quorva {

// Assign each TickFacts field here: one left out would keep its old value in a reused out.
void CaptureTickFacts(const BrowserState& s, std::uint64_t patternChanges, Placement placement,
                      TickFacts& out) {
  out.StackMode = s.StackMode;
  out.AppliedCategory = s.AppliedCategory;
  out.Category = s.Category;
  out.TopIndex = s.TopIndex;
  out.NeedsRedraw = s.NeedsRedraw;
  out.HighlightRow = s.HighlightRow;
  out.LastShown = s.LastShown;
  out.LastPreviewed = s.LastPreviewed;
  out.patternChanges = patternChanges;
  out.placement = placement;
}

}  // namespace quorva
