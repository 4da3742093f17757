#pragma once
#include <stdexcept>
#include <string>

namespace quorva::platform {

// The directory of this process's program file, ending in "/", as raw bytes.
// Throws std::runtime_error, its text naming the failure, when it cannot be
// found (its path is longer than the system lets a process read back).
std::string ProgramDirectory();

}  // namespace quorva::platform
