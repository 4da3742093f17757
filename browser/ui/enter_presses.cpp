/*
 * Turns Enter into a click through one event filter shared by the buttons, which lives until the
 * program ends.
 */
#include "browser/ui/enter_presses.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace quorva::ui {

namespace {

class EnterPresses : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // The keypad's Enter carries KeypadModifier, so that one is ignored; Shift+Enter passes
    // through.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // Held down, it presses once, as the space bar does.
    if (!key->isAutoRepeat()) static_cast<QAbstractButton*>(watched)->click();
    // Repeats are swallowed too.
    return true;
  }
};

}  // namespace

void PressOnEnter(QAbstractButton* button) {
  static EnterPresses* const filter = new EnterPresses;
  button->installEventFilter(filter);
}

}  // namespace quorva::ui
