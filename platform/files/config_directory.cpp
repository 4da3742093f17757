#include "platform/files/config_directory.h"

#include <cstdlib>

namespace quorva::platform {
namespace {

bool Absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

}  // namespace

std::string ConfigDirectory(const char* xdgConfigHome, const char* home) {
  constexpr const char* kFolder = "/quorva-explorer";
  if (Absolute(xdgConfigHome)) return std::string(xdgConfigHome) + kFolder;
  if (Absolute(home)) return std::string(home) + "/.config" + kFolder;
  return "";
}

std::string ConfigDirectory() {
  return ConfigDirectory(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace quorva::platform
