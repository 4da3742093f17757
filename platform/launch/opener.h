#pragma once
// The desktop's "open" on Linux: xdg-open, found on PATH, gets the path as
// its one argument, byte for byte, without a shell; it is not waited for and
// its result is ignored.

#include <string>

namespace quorva::platform {

void OpenWithDesktop(const std::string& path);

}  // namespace quorva::platform
