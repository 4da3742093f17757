#include "platform/x11/x11_stacking.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/x11/bring_to_front.h"
#include "platform/x11/x11_connection.h"

namespace quorva::platform {

namespace {
using Clock = std::chrono::steady_clock;
// Two windows that both insist on the top take turns at this pace at most,
// instead of trading places on every tick.
constexpr auto kLiftInterval = std::chrono::milliseconds(40);
}  // namespace

// Placements are made on every tick, so they must cost nothing when nothing
// changed: the window manager's answers (our _NET_WM_STATE, the root's
// stacking list) are read only after an event said they changed.
struct X11Stacking::Impl final : QAbstractNativeEventFilter {
  QWidget* window;
  std::optional<X11Display> x11;
  xcb_atom_t wmState = XCB_ATOM_NONE;
  xcb_atom_t above = XCB_ATOM_NONE;
  xcb_atom_t fullscreen = XCB_ATOM_NONE;
  xcb_atom_t demandsAttention = XCB_ATOM_NONE;
  xcb_atom_t hidden = XCB_ATOM_NONE;
  xcb_atom_t stackingList = XCB_ATOM_NONE;

  xcb_window_t watched = XCB_WINDOW_NONE;  // the X window the fields below describe
  bool stateKnown = false;
  bool isAbove = false;
  bool isMinimised = false;
  std::optional<bool> asked;  // a state requested and not yet answered
  bool stackingChanged = true;
  std::vector<std::uint32_t> lastStacking;  // the root's list, bottom to top, as last read
  bool covered = false;                     // another window lies over ours
  Clock::time_point lastLift{};
  // A lift made and not yet seen granted, and the order it was made in.
  bool liftUnanswered = false;
  std::vector<std::uint32_t> liftedFrom;
  bool keepingTop = false;  // the last placement was "keep topmost"
  std::function<void()> onChange;

  explicit Impl(QWidget* w) : window(w), x11(CurrentX11Display()) {
    if (!x11) return;
    wmState = InternAtom(x11->connection, "_NET_WM_STATE");
    above = InternAtom(x11->connection, "_NET_WM_STATE_ABOVE");
    fullscreen = InternAtom(x11->connection, "_NET_WM_STATE_FULLSCREEN");
    demandsAttention = InternAtom(x11->connection, "_NET_WM_STATE_DEMANDS_ATTENTION");
    hidden = InternAtom(x11->connection, "_NET_WM_STATE_HIDDEN");
    stackingList = InternAtom(x11->connection, "_NET_CLIENT_LIST_STACKING");
    WatchRootProperties(*x11);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  ~Impl() override {
    if (x11) QCoreApplication::instance()->removeNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->window == x11->root && notify->atom == stackingList) {
      stackingChanged = true;
      if (keepingTop) Changed();
    } else if (notify->window == watched && notify->atom == wmState) {
      stateKnown = false;
      asked.reset();
      Changed();
    }
    return false;  // Qt handles every event as well
  }

  void Changed() const {
    if (onChange) onChange();
  }

  // The window's X id, once it exists and is shown; 0 otherwise.
  xcb_window_t Target() {
    if (!x11 || !window->isVisible()) return XCB_WINDOW_NONE;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    if (id != watched) {  // first use, or the window was made anew
      watched = id;
      stateKnown = false;
      asked.reset();
      ForgetStacking();
    }
    return id;
  }

  // The next "keep topmost" looks at the stacking order afresh.
  void ForgetStacking() {
    stackingChanged = true;
    lastStacking.clear();
    covered = false;
    liftUnanswered = false;
  }

  void Place(bool wantAbove) {
    const xcb_window_t id = Target();
    if (id == XCB_WINDOW_NONE) return;
    if (!stateKnown) {
      const auto states = ReadList(x11->connection, id, wmState, XCB_ATOM_ATOM);
      isAbove = std::find(states.begin(), states.end(), above) != states.end();
      isMinimised = std::find(states.begin(), states.end(), hidden) != states.end();
      stateKnown = true;
      if (liftUnanswered &&
          std::find(states.begin(), states.end(), demandsAttention) != states.end())
        TakeBackRefusedLift(id);
    }
    if (isAbove == wantAbove || asked == wantAbove) return;
    SendNetWmState(*x11, id, above, wantAbove);
    asked = wantAbove;
  }

  // A window manager that lets only the active program restack its windows
  // refuses a lift over it, and flags our task-bar entry instead as asking
  // for attention; the flag would stay, renewed by each lift. It is taken
  // back, and the same order of windows is not lifted over again.
  void TakeBackRefusedLift(xcb_window_t id) {
    SendNetWmState(*x11, id, demandsAttention, false);
    liftUnanswered = false;
    lastStacking = std::move(liftedFrom);
    covered = false;
  }

  // Raises the window, without activating it, when another window came
  // over it since the last look at the stacking order. A minimised window is
  // left alone: a window manager may bring back a window that is raised.
  void LiftIfCovered() {
    const xcb_window_t id = Target();
    if (id == XCB_WINDOW_NONE || isMinimised) return;
    if (stackingChanged) {
      stackingChanged = false;
      auto stacking = ReadList(x11->connection, x11->root, stackingList, XCB_ATOM_WINDOW);
      // The same order announced again asks for nothing, unless we lifted
      // since: then another window that insists on the top came back.
      if (stacking != lastStacking) {
        covered = CoveredIn(stacking, id);
        lastStacking = std::move(stacking);
        liftUnanswered = liftUnanswered && covered;  // on top now: granted
      }
    }
    if (!covered) return;
    const auto now = Clock::now();
    if (now - lastLift < kLiftInterval) return;  // raised on a later tick
    RaiseWithoutActivating(*x11, id);
    lastLift = now;
    covered = false;
    liftUnanswered = true;
    liftedFrom = std::move(lastStacking);
    lastStacking.clear();  // the order after it is judged afresh
  }

  // Another window lies over ours that a raise can pass: the window manager
  // keeps a focused full-screen window above every topmost one, so raising
  // over it would only be refused, again and again.
  bool CoveredIn(const std::vector<std::uint32_t>& stacking, xcb_window_t id) const {
    auto other = std::find(stacking.begin(), stacking.end(), id);
    if (other == stacking.end()) return false;
    while (++other != stacking.end()) {
      const auto states = ReadList(x11->connection, *other, wmState, XCB_ATOM_ATOM);
      if (std::find(states.begin(), states.end(), fullscreen) == states.end()) return true;
    }
    return false;
  }
};

X11Stacking::X11Stacking(QWidget* window) : impl_(std::make_unique<Impl>(window)) {}
X11Stacking::~X11Stacking() = default;

void X11Stacking::KeepTopmost() {
  impl_->keepingTop = true;
  impl_->Place(true);
  impl_->LiftIfCovered();
}

void X11Stacking::KeepNormal() {
  impl_->keepingTop = false;
  impl_->Place(false);
  impl_->ForgetStacking();
}

void X11Stacking::DropForDialog() {
  impl_->keepingTop = false;
  impl_->Place(false);
  impl_->ForgetStacking();
  BringToFront(impl_->window);
}

void X11Stacking::OnChange(std::function<void()> notify) {
  impl_->onChange = std::move(notify);
}

bool X11Stacking::Pending() const {
  return impl_->keepingTop && impl_->covered && !impl_->isMinimised;
}

}  // namespace quorva::platform
