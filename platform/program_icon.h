#pragma once
#include <QIcon>
#include <QPixmap>

namespace quorva::platform {

// The browser's icon: 32 x 32, drawn here so that nothing has to be shipped.
QPixmap ProgramIconPixmap();
QIcon ProgramIcon();

}  // namespace quorva::platform
