#pragma once
// Starts a program by its absolute path, detached: it is never waited for,
// and as it is the child of a short-lived intermediate process it never
// stays behind as a zombie of ours. Arguments go to it byte for byte; its
// environment is ours with a safe PATH (see ChildEnvironment).

#include <string>
#include <vector>

namespace quorva::platform {

// False when the intermediate process could not be made; a program that
// cannot be executed is not reported.
bool StartDetached(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace quorva::platform
