// The core side of the definition dialog.
#include "browser/core/browser.h"

namespace quorva {

UserExtensions Browser::LoadDefinitionDialog() {
  ++definitionsRevision_;  // also when reading fails part way
  LoadPlacedDefinitions(Places(), state_.UserExt);
  return state_.UserExt;
}

// The file is written first: when that fails nothing here changes and the
// dialog, which shows the error, stays open.
void Browser::AcceptDefinitions(const UserExtensions& texts) {
  SavePlacedDefinitions(Places(), texts);
  state_.UserExt = texts;
  ++definitionsRevision_;
  state_.NeedsRedraw = true;
  state_.StackMode = Normal;
}

DefinitionsPlaces Browser::Places() const {
  return {state_.DefsPath, state_.OwnDefsPath};
}

void Browser::CancelDefinitions() {
  state_.StackMode = Normal;
}

}  // namespace quorva
