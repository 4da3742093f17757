/*
 * Loads the pixmap from a resource path and builds the icon from it.
 */
#include "platform/pictures/program_icon.h"

namespace quorva::platform {

QPixmap ProgramIconPixmap() {
  return QPixmap(u":/icons/org.quorva.quorva11.png"_qs);
}

QIcon ProgramIcon() {
  return QIcon(ProgramIconPixmap());
}

}  // namespace quorva::platform
