// Opening the chosen row's file, or the shown directory, and starting help.
#include "browser/core/browser.h"

namespace quorva {

// The chosen row, not the highlighted one: a double-click opens its row
// before the next tick has moved the highlight there.
void Browser::OpenSelected() {
  FormPath(files_.NameAt(state_.TopIndex + state_.SelectedRow), state_.CurrentFile);
  services_.opener.Open(state_.CurrentFile);
}

void Browser::StartHelp() {
  if (model_.check2) TopmostBoxClick(false);
  services_.help.StartHelp();
}

}  // namespace quorva
