#pragma once
#include <QIcon>

namespace quorva::help {

// The viewer's own window icon, 32 x 32, drawn here: an open book with a
// question mark.
QIcon ViewerIcon();

}  // namespace quorva::help
