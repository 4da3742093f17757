#pragma once

class QWidget;

namespace quorva::platform {

// Shows a window, restored if it was minimised, raises it and makes it the
// active window.
void BringToFront(QWidget* window);

}  // namespace quorva::platform
