#pragma once
// What the browser's small dialogs share: a fixed-size window of their own
// with the program's icon and no task-bar entry, discarded when closed, told
// to the window manager as a dialog of the main window and to a screen reader
// as a dialog.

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

// Call at the end of the dialog's construction, before it is shown. The
// dialog belongs to `owner`, the main window.
void SetUpDialog(QWidget* dialog, const DialogFrame& frame, QWidget* owner);

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

}  // namespace quorva::platform
