#include "browser/ui/focus_gain.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace quorva::ui {

namespace {

// Whether the last change of the focused window left the program: no window
// of its own has the focus. A window being activated hears its focus-in
// before this learns of the change, so it tells where the focus came from.
class ProgramFocus : public QObject {
 public:
  explicit ProgramFocus(QObject* parent) : QObject(parent) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* focused) { away_ = focused == nullptr; });
  }
  bool Away() const { return away_; }

 private:
  bool away_ = false;
};

ProgramFocus& Followed() {
  static QPointer<ProgramFocus> followed;
  if (!followed) followed = new ProgramFocus(qApp);
  return *followed;
}

}  // namespace

void FollowProgramFocus() {
  Followed();
}

bool GainsFocus(const QFocusEvent& event) {
  switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
      return !Followed().Away();
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      return false;
    default:
      return true;
  }
}

}  // namespace quorva::ui
