#pragma once
// Keeps a top-level window in or out of the window manager's topmost layer
// (_NET_WM_STATE_ABOVE) without moving it. Placements may be made on every
// tick: each one costs nothing unless the window must really move in the
// stacking order. Without a window manager, or off X11, they do nothing.

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace quorva::platform {

class X11Stacking {
 public:
  explicit X11Stacking(QWidget* window);
  ~X11Stacking();
  X11Stacking(const X11Stacking&) = delete;
  X11Stacking& operator=(const X11Stacking&) = delete;

  // Into the topmost layer, shown, not activated; lifted again above any
  // other topmost window that came over it, unless it is minimised.
  void KeepTopmost();
  // Back among normal windows if it was topmost, shown, not activated.
  void KeepNormal();
  // Out of the topmost layer, shown, activated and raised.
  void DropForDialog();

  // Called when the window manager changed what the next placement reads:
  // the window's own state, or, while it is kept topmost, the stacking order.
  void OnChange(std::function<void()> notify);
  // A lift held back to pace two windows that both insist on the top: a
  // later "keep topmost" will make it.
  bool Pending() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quorva::platform
