// The core side of the definition dialog.
#include "browser/core/browser.h"

namespace quorva {

UserExtensions Browser::LoadDefinitionDialog() {
  ReadDefinitions();
  return state_.UserExt;
}

void Browser::ReadDefinitions() {
  ++definitionsRevision_;  // also when reading fails part way
  LoadPlacedDefinitions(Places(), state_.UserExt);
  readTexts_ = state_.UserExt;
}

// The texts both in use and last known to be in the file.
void Browser::TakeTexts(const UserExtensions& texts) {
  state_.UserExt = texts;
  readTexts_ = texts;
  ++definitionsRevision_;
}

// Each browser writes all eight texts: saving over another one's newer
// file would silently undo what it saved.
std::optional<DefinitionsChange> Browser::AcceptDefinitions(const UserExtensions& texts) {
  const DefinitionsFiles files = LocateDefinitions(Places());
  DefinitionsChange change{files.read, {}};
  try {
    LoadDefinitions(files.read, change.texts);
  } catch (const DefinitionsError&) {
    change.texts = readTexts_;
  }
  if (change.texts != readTexts_) return change;
  OverwriteDefinitions(texts);
  return std::nullopt;
}

// The file is written first: when that fails nothing here changes and the
// dialog, which shows the error, stays open.
void Browser::OverwriteDefinitions(const UserExtensions& texts) {
  SavePlacedDefinitions(Places(), texts);
  TakeTexts(texts);
  state_.NeedsRedraw = true;
  state_.StackMode = Normal;
}

const UserExtensions& Browser::TakeFileDefinitions(const DefinitionsChange& change) {
  TakeTexts(change.texts);
  return state_.UserExt;
}

DefinitionsPlaces Browser::Places() const {
  return {state_.DefsPath, state_.OwnDefsPath};
}

void Browser::CancelDefinitions() {
  state_.StackMode = Normal;
}

}  // namespace quorva
