/*
 * Works on the xcb connection Qt already holds, asking the X server questions and sending the
 * window manager requests. CurrentX11Display supplies the connection and root window the rest is
 * called with, and atoms from InternAtom name the properties ReadList fetches and the messages
 * sent. Queries block until their reply comes; requests are flushed and not waited for, so a
 * caller learns their outcome only by reading properties again.
 */
#include "platform/x11/x11_connection.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quorva::platform {

namespace {
// xcb replies are malloc'ed and must be freed.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A null reply, which xcb gives on failure, makes an empty Reply, so callers test it before
// reading.
template <typename T>
Reply<T> Take(T* reply) {
  return Reply<T>(reply, &std::free);
}
}  // namespace

// The connection stays Qt's and must not be closed by the caller. The root is that of the setup's
// first screen.
std::optional<X11Display> CurrentX11Display() {
  auto* app = qGuiApp;
  if (app == nullptr || QGuiApplication::platformName() != u"xcb"_qs) return std::nullopt;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return std::nullopt;
  return X11Display{connection, screen->root};
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE means the request
  // failed. Each call is a round trip.
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const auto reply = Take(xcb_intern_atom_reply(connection, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> ReadList(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
  // The length counts 32-bit units: at most 4096 items, or 16384 bytes, are read, and a longer
  // list is cut there.
  const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 4096);
  const auto reply = Take(xcb_get_property_reply(connection, cookie, nullptr));
  // A missing property still gets a reply, with format 0 and no type, so it ends here as well.
  if (!reply || reply->format != 32 || reply->type != type) return {};
  const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The length comes in bytes: 12 bytes are 3 items.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::vector<std::uint32_t>(items, items + count);
}

void SendNetWmState(const X11Display& display, xcb_window_t window, xcb_atom_t state, bool add) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = InternAtom(display.connection, "_NET_WM_STATE");
  event.data.data32[0] = add ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
  event.data.data32[1] = state;
  event.data.data32[3] = 1;  // the request comes from an application
  // The event goes to the root with the substructure masks because the window manager listens
  // there; event.window tells it which window is meant.
  xcb_send_event(display.connection, 0, display.root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(display.connection);
}

void RaiseWithoutActivating(const X11Display& display, xcb_window_t window) {
  const xcb_atom_t restack = InternAtom(display.connection, "_NET_RESTACK_WINDOW");
  const auto supported = ReadList(display.connection, display.root,
                                  InternAtom(display.connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  // An unreadable or absent list is empty and so leads to the direct restack.
  if (std::find(supported.begin(), supported.end(), restack) == supported.end()) {
    const std::uint32_t mode = XCB_STACK_MODE_ABOVE;
    // With no sibling named, above means the top of the whole stack.
    xcb_configure_window(display.connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
  } else {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = restack;
    event.data.data32[0] = 2;  // from a pager
    event.data.data32[1] = XCB_WINDOW_NONE;  // above every window
    event.data.data32[2] = XCB_STACK_MODE_ABOVE;
    xcb_send_event(display.connection, 0, display.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
  }
  xcb_flush(display.connection);
}

void WatchRootProperties(const X11Display& display) {
  const auto cookie = xcb_get_window_attributes(display.connection, display.root);
  const auto reply = Take(xcb_get_window_attributes_reply(display.connection, cookie, nullptr));
  // When the bit is already set nothing is sent, so repeated calls are harmless.
  if (!reply || (reply->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) return;
  // The event mask is per client: keep what Qt selected and add ours.
  const std::uint32_t mask = reply->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(display.connection);
}

}  // namespace quorva::platform
