#pragma once
// The end of a program that cannot go on from inside its event loop.

#include <string>

namespace quorva::platform {

// Writes message (raw bytes) to stderr, shows it in a message box that keeps
// the program's other windows from input, and leaves the event loop with
// status 1 once the box is closed. Returns at once.
void EndWithError(const std::string& message);

}  // namespace quorva::platform
