#pragma once

class QWidget;

namespace quorva::platform {

// Keeps a top-level window out of the task bar (_NET_WM_STATE_SKIP_TASKBAR).
// Call before the window is first shown; off X11 it does nothing.
void SkipTaskbar(QWidget* window);

}  // namespace quorva::platform
