#pragma once
#include <QIcon>

namespace quorva::help {

// The viewer's own window icon, 32 x 32, an open book with a question mark:
// the PNG rendered from its SVG drawing at build time and embedded in the
// program.
QIcon ViewerIcon();

}  // namespace quorva::help
