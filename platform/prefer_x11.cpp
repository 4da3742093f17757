/*
 * Writes xcb into QT_QPA_PLATFORM in the process's own environment, which programs it starts
 * inherit by default.
 */
#include "platform/prefer_x11.h"

#include <QByteArray>
#include <QtGlobal>

namespace quorva::platform {

void PreferX11() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return;
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

}  // namespace quorva::platform
