/*
 * Builds the icon anew at each call; QPixmap needs a running QGuiApplication.
 */
#include "help/ui/viewer_icon.h"

#include <QPixmap>

namespace quorva::help {

QIcon ViewerIcon() {
  return QIcon(QPixmap(u":/icons/org.quorva.qhelp.png"_qs));
}

}  // namespace quorva::help
