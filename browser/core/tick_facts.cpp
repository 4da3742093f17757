#include "browser/core/tick_facts.h"

namespace quorva {

void CaptureTickFacts(const BrowserState& s, const MainWindowModel& m, std::uint64_t patternChanges,
                      Placement placement, TickFacts& out) {
  out.PreviewMode = s.PreviewMode;
  out.CurrentFile = s.CurrentFile;
  out.NeedsRedraw = s.NeedsRedraw;
  out.AppliedCategory = s.AppliedCategory;
  out.StackMode = s.StackMode;
  out.Category = s.Category;
  out.HighlightRow = s.HighlightRow;
  out.LastPreviewed = s.LastPreviewed;
  out.FileCount = s.FileCount;
  out.TopIndex = s.TopIndex;
  out.LastShown = s.LastShown;
  for (std::size_t i = 0; i < out.captions.size(); ++i) out.captions[i] = m.komoku[i].caption;
  out.command2Enabled = m.command2Enabled;
  out.command3Enabled = m.command3Enabled;
  out.image1Visible = m.image1Visible;
  out.picture2Visible = m.picture2Visible;
  out.text1Visible = m.text1Visible;
  out.text1Revision = m.text1Revision;
  out.patternChanges = patternChanges;
  out.placement = placement;
}

}  // namespace quorva
