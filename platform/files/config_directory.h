#pragma once
// The user's own folder for the browser's Quorva.dat, used where the file
// beside the program may not be written (a system-wide install).

#include <string>

namespace quorva::platform {

// "$XDG_CONFIG_HOME/quorva-explorer", or "$HOME/.config/quorva-explorer"
// when XDG_CONFIG_HOME is unset or not an absolute path; "" when neither
// gives an absolute path.
std::string ConfigDirectory(const char* xdgConfigHome, const char* home);
std::string ConfigDirectory();  // from the environment

}  // namespace quorva::platform
