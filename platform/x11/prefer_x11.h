#pragma once

namespace quorva::platform {

// Whether to ask Qt for its xcb platform, where windows can be kept on top:
// true on a Wayland desktop that also offers an X server (XWayland), false
// when the user chose a platform. The choice is handed to Qt alone, never to
// the environment that started programs inherit.
bool PreferX11();

}  // namespace quorva::platform
