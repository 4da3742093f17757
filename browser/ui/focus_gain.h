#pragma once
// Which focus-ins are a control gaining the focus. Switching to another
// program and back, the menu bar's keyboard mode and a menu that closes each
// hand the focus back to the control that had it: the focus never moved, so
// that is no gain. Coming back from one of the program's own windows, such as
// a dialog that closes, is one.

class QFocusEvent;

namespace quorva::ui {

// Starts following which window of the program has the focus; call it before
// the first window is shown.
void FollowProgramFocus();

bool GainsFocus(const QFocusEvent& event);

}  // namespace quorva::ui
