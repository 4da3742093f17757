#pragma once

#include "help/core/help_state.h"
#include "help/core/help_view.h"
#include "help/core/topmost.h"

namespace quorva::help {

// The window as laid out, before the first tick: page 1, both boxes hidden.
HelpView StartView();

// One tick of Timer1: keeps the window topmost, brings the page, the buttons'
// enabling and the boxes up to date, and returns what is to be shown.
HelpView HelpTick(HelpState& s, TopmostPlacement& placement);

}  // namespace quorva::help
