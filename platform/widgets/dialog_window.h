#pragma once
// What the browser's small dialogs share: a fixed-size window of their own
// with the program's icon and no task-bar entry, discarded when closed, and
// told to a screen reader as a dialog.

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

namespace quorva::platform {

struct DialogFrame {
  const char16_t* name;  // the window's object name
  const char16_t* title;
  int width, height;  // client area, twips
  int left, top;      // first position on the screen, twips
};

// Call at the end of the dialog's construction, before it is shown.
void SetUpDialog(QWidget* dialog, const DialogFrame& frame);

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

}  // namespace quorva::platform
