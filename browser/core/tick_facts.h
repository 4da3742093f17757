#pragma once
// What a tick writes, taken before and after it. A tick that leaves all of
// it as it found it has reached a fixed point: every later tick would do
// exactly the same until an event changes something, so the ticks may rest.
// Only what the steps write is held, and nothing whose size grows with the
// input: the category texts and the row colours change only on a tick that
// clears NeedsRedraw or applies a new pattern, the preview text only with
// its revision, and the directory lines and drives only through events.

#include <array>
#include <cstdint>
#include <string>

#include "browser/core/browser_state.h"
#include "browser/core/main_window_model.h"

namespace quorva {

// The last placement made; a tick makes at most one, in its stacking step.
enum class Placement : std::uint8_t { None, Topmost, Normal, Drop };

struct TickFacts {
  std::int16_t PreviewMode = 0;
  std::string CurrentFile;
  bool NeedsRedraw = false;
  std::int16_t AppliedCategory = 0;
  std::int16_t StackMode = 0;
  std::int16_t Category = 0;
  int HighlightRow = 0;
  std::string LastPreviewed;
  int FileCount = 0;
  int TopIndex = 0;
  int LastShown = 0;

  std::array<std::string, kRowCount> captions;
  bool command2Enabled = false;
  bool command3Enabled = false;
  bool image1Visible = false;
  bool picture2Visible = false;
  bool text1Visible = false;
  std::uint64_t text1Revision = 0;

  std::uint64_t patternChanges = 0;  // notifications from the file source so far
  Placement placement = Placement::None;

  bool operator==(const TickFacts&) const = default;
};

// Into out, reusing its buffers, so that an idle tick allocates nothing.
void CaptureTickFacts(const BrowserState& s, const MainWindowModel& m, std::uint64_t patternChanges,
                      Placement placement, TickFacts& out);

}  // namespace quorva
