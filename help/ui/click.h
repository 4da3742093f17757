#pragma once
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace quorva::help {

// A click is a press and a release of the left button over the control;
// the control takes both, so that nothing under it sees them.
inline bool EndsClick(QMouseEvent* release, const QWidget* control) {
  release->accept();
  return release->button() == Qt::LeftButton &&
         control->rect().contains(release->position().toPoint());
}

// The keys that click a control that has the focus: Enter or Space, alone
// and not repeated.
inline bool ClicksFocused(const QKeyEvent* event) {
  const int key = event->key();
  return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
         !event->isAutoRepeat() && !(event->modifiers() & ~Qt::KeypadModifier);
}

}  // namespace quorva::help
