#pragma once
// Tells a screen reader what a plain widget is. Qt tells a QWidget by its
// class: a window that is no QDialog is told as a filler, a bare QWidget too.

#include <QAccessible>

class QWidget;

namespace quorva::platform {

// From then on the widget is told by this role; its name, states and
// children stay Qt's. For plain widgets only: a control's own interface (a
// button's actions, a text box's text) would be lost.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

}  // namespace quorva::platform
