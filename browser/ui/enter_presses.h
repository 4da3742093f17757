#pragma once
// Enter and the keypad's Enter press a focused button as the space bar
// does. Qt's own way, a button that is its window's default, would draw the
// focused button as the default one, which the window never shows.

class QAbstractButton;

namespace quorva::ui {

void PressOnEnter(QAbstractButton* button);

}  // namespace quorva::ui
