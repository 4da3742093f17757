#pragma once
#include <string>

namespace quorva::platform {

// The directory of this process's program file, ending in "/", as raw bytes.
// Empty when it cannot be found.
std::string ProgramDirectory();

}  // namespace quorva::platform
