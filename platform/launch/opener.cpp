/*
 * Looks xdg-open up anew at each call; if it is not found, the call does nothing.
 */
#include "platform/launch/opener.h"

#include "platform/launch/detached_process.h"
#include "platform/launch/program_search.h"

namespace quorva::platform {

void OpenWithDesktop(const std::string& path) {
  if (const auto xdgOpen = FindProgram("xdg-open", SearchPath())) StartDetached(*xdgOpen, {path});
}

}  // namespace quorva::platform
