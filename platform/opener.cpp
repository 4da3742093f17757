/*
 * Passes the path to xdg-open, or does nothing when the search finds no xdg-open.
 */
#include "platform/opener.h"

#include "platform/detached_process.h"
#include "platform/program_search.h"

namespace quorva::platform {

void OpenWithDesktop(const std::string& path) {
  if (const auto xdgOpen = FindProgram("xdg-open", SearchPath())) StartDetached(*xdgOpen, {path});
}

}  // namespace quorva::platform
