#pragma once
#include <QIcon>
#include <QPixmap>

namespace quorva::platform {

// The browser's icon, 32 x 32: the PNG rendered from its SVG drawing at
// build time and embedded in the program.
QPixmap ProgramIconPixmap();
QIcon ProgramIcon();

}  // namespace quorva::platform
