/*
 * Only reads the environment; a QT_QPA_PLATFORM that is set but empty still counts as chosen.
 */
#include "platform/x11/prefer_x11.h"

#include <QtGlobal>

namespace quorva::platform {

bool PreferX11() {
  return !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY") &&
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace quorva::platform
