#pragma once
// What a program tells on its own, from inside its event loop: an end when
// it cannot go on, or a warning when it goes on without something.

#include <string>

namespace quorva::platform {

// Writes message (raw bytes) to stderr, shows it in a message box that keeps
// the program's other windows from input, and leaves the event loop with
// status 1 once the box is closed. Returns at once.
void EndWithError(const std::string& message);

// Writes message to stderr and shows it in a message box that leaves the
// program's windows to be used. Returns at once.
void ShowWarning(const std::string& message);

}  // namespace quorva::platform
