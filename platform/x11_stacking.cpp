#include "platform/x11_stacking.h"

#include <QWidget>
#include <QWindow>

// A first, simple form; the placements are refined in their own change.
namespace quorva::platform {

struct X11Stacking::Impl {
  QWidget* window;
};

X11Stacking::X11Stacking(QWidget* window) : impl_(std::make_unique<Impl>(Impl{window})) {}
X11Stacking::~X11Stacking() = default;

void X11Stacking::KeepTopmost() {
  if (QWindow* w = impl_->window->windowHandle()) w->setFlag(Qt::WindowStaysOnTopHint, true);
}

void X11Stacking::KeepNormal() {
  if (QWindow* w = impl_->window->windowHandle()) w->setFlag(Qt::WindowStaysOnTopHint, false);
}

void X11Stacking::DropForDialog() {
  KeepNormal();
  impl_->window->show();
  impl_->window->raise();
  impl_->window->activateWindow();
}

}  // namespace quorva::platform
