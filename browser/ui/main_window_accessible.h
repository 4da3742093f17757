#pragma once
// What a screen reader finds in the main window beyond Qt's own: the file
// page as a list of its rows, the rows as items a press chooses, the image
// box as a picture, the preview pane as a pane, the drive selector named
// with the drive as its value, and buttons and boxes whose Press and Toggle
// do what a click does.

namespace quorva::ui {

// Once per program; the interfaces are made as a reader asks for them.
void InstallMainWindowAccessibility();

}  // namespace quorva::ui
