#include "platform/x11/x11_taskbar.h"

#include <QWidget>

#include "platform/x11/x11_connection.h"

namespace quorva::platform {

void SkipTaskbar(QWidget* window) {
  const auto x11 = CurrentX11Display();
  if (!x11 || window->isVisible()) return;
  // A window not yet mapped carries its wanted states itself; Qt adds its
  // own to this list when it maps the window.
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t state = InternAtom(x11->connection, "_NET_WM_STATE");
  const xcb_atom_t skip = InternAtom(x11->connection, "_NET_WM_STATE_SKIP_TASKBAR");
  xcb_change_property(x11->connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                      &skip);
  xcb_flush(x11->connection);
}

}  // namespace quorva::platform
