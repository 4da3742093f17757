#pragma once

namespace quorva::platform {

// On a Wayland desktop that also offers an X server (XWayland), makes Qt
// choose its xcb platform, where windows can be kept on top. A platform the
// user chose stays. Call before the QApplication is made.
void PreferX11();

}  // namespace quorva::platform
