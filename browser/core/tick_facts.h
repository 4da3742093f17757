#pragma once
// What a tick reads before it writes it, taken before and after the tick.
// Everything else a tick writes (the row captions, CurrentFile, the buttons'
// enabling, the preview's visibility, the category texts and row colours) it
// forms anew from these, the file source's listing and the boxes, which only
// events change. So a tick that leaves these as it found them has reached a
// fixed point: every later tick would read the same and write the same until
// an event comes, and the ticks may rest. Nothing here grows with the input.

#include <cstdint>
#include <string>

#include "browser/core/browser_state.h"

namespace quorva {

// The last placement made; a tick makes at most one, in its stacking step.
enum class Placement : std::uint8_t { None, Topmost, Normal, Drop };

struct TickFacts {
  std::int16_t StackMode = 0;
  std::int16_t AppliedCategory = 0;
  std::int16_t Category = 0;
  int TopIndex = 0;
  bool NeedsRedraw = false;
  int HighlightRow = 0;
  int LastShown = 0;  // the down button reads the previous tick's
  std::string LastPreviewed;

  std::uint64_t patternChanges = 0;  // notifications from the file source so far
  Placement placement = Placement::None;

  bool operator==(const TickFacts&) const = default;
};

// Into out, reusing its buffer, so that an idle tick allocates nothing.
void CaptureTickFacts(const BrowserState& s, std::uint64_t patternChanges, Placement placement,
                      TickFacts& out);

}  // namespace quorva
