#include "platform/x11/bring_to_front.h"

#include <QWidget>

namespace quorva::platform {

void BringToFront(QWidget* window) {
  // show() alone leaves a minimised window on the task bar.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace quorva::platform
