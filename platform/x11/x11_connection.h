#pragma once
// The X connection that Qt's xcb platform opened, and the few EWMH requests
// the stacking and the dialogs make on it. Private to platform/.

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva::platform {

struct X11Display {
  xcb_connection_t* connection;
  xcb_window_t root;
};

// The application's X display, or nothing off X11 (offscreen, Wayland).
std::optional<X11Display> CurrentX11Display();

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// A property made of 32-bit items (ATOM or WINDOW lists); empty when the
// window lacks it.
std::vector<std::uint32_t> ReadList(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type);

// Asks the window manager to add or remove one state of a managed window.
void SendNetWmState(const X11Display& display, xcb_window_t window, xcb_atom_t state, bool add);

// Raises a managed window over all others of its layer, without activating
// it. It is asked as a pager asks (_NET_RESTACK_WINDOW, source indication 2):
// window managers that refuse an application's raise over the active
// program's window grant that request. Where the window manager does not
// take it, the window is restacked directly.
void RaiseWithoutActivating(const X11Display& display, xcb_window_t window);

// Makes sure the root window reports its property changes to us as well as
// to the events Qt already asked for.
void WatchRootProperties(const X11Display& display);

}  // namespace quorva::platform
