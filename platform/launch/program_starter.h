#pragma once
// Starts a companion program by its bare name, looked for in our own program
// directory and then on PATH, never in the current directory; no arguments,
// not waited for, failure ignored.

#include <string>

namespace quorva::platform {

void StartCompanion(const std::string& name, const std::string& programDirectory);

}  // namespace quorva::platform
