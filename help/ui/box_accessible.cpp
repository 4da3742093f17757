/*
 * Gives pop-up boxes their own screen-reader interface: TellAsPopUp marks a box with a property,
 * and the factory it installs makes a BoxAccessible for each marked box, whose press action emits
 * the box's clicked signal.
 */
#include "help/ui/box_accessible.h"

#include "help/ui/picture_box.h"
#include "platform/widgets/screen_order.h"

namespace quorva::help {

namespace {

constexpr const char* kPopUp = "quorvaPopUp";

// Its heading first, then its text, as they are shown.
class BoxAccessible : public platform::ScreenOrderAccessible {
 public:
  explicit BoxAccessible(PictureBox* box)
      : ScreenOrderAccessible(box, QAccessible::Notification) {}

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) emit static_cast<PictureBox*>(widget())->clicked();
  }
};

// Returning null for an unmarked box or another object lets Qt go on to its other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* box = qobject_cast<PictureBox*>(object);
  return box && box->property(kPopUp).toBool() ? new BoxAccessible(box) : nullptr;
}

}  // namespace

void TellAsPopUp(PictureBox* box) {
  // The static's initialiser installs the factory once, however many boxes are marked.
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  (void)installed;
  box->setProperty(kPopUp, true);
}

}  // namespace quorva::help
