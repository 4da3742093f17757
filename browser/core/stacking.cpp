// Keeping the main window on top, and its suspension while a dialog is open.
#include "browser/core/browser.h"

namespace quorva {

// A changed box is placed only from the second tick on: the first tick
// finds the old mode and only records the new one.
void Browser::StackingStep() {
  const bool checked = model_.check2;
  if (checked && state_.StackMode == Topmost) services_.placer.KeepTopmost();
  if (!checked && state_.StackMode == Normal) services_.placer.KeepNormal();
  if (state_.StackMode != Suspended) state_.StackMode = checked ? Topmost : Normal;
}

void Browser::TopmostBoxClick(bool checked) {
  model_.check2 = checked;
  state_.NeedsRedraw = true;
}

void Browser::DriveSelectorActive() {
  state_.StackMode = Suspended;
}

void Browser::SuspendStacking() {
  state_.StackMode = Suspended;
  services_.placer.DropForDialog();
}

void Browser::OpenVersionDialog() {
  SuspendStacking();
}

void Browser::CloseVersionDialog() {
  state_.StackMode = Normal;
}

}  // namespace quorva
