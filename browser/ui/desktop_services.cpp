/*
 * Hands opening a path and starting the help viewer straight to the platform's launch functions.
 */
#include "browser/ui/desktop_services.h"

#include "platform/launch/opener.h"
#include "platform/launch/program_starter.h"

namespace quorva::ui {

void DesktopOpener::Open(const std::string& path) {
  platform::OpenWithDesktop(path);
}

void CompanionHelpStarter::StartHelp() {
  platform::StartCompanion("QHelp", programDirectory_);
}

}  // namespace quorva::ui
