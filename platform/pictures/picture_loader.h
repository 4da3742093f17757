#pragma once
// Decodes a picture file for a box of a given size. The path is raw bytes
// and never goes through a text conversion.

#include <QImage>
#include <QSize>
#include <string>

namespace quorva::platform {

// The first frame of the picture. One larger than the box is decoded at the
// box's size (a large photo is then read quickly and within Qt's image
// memory limit); a smaller one at its own. A null image when the file cannot
// be opened or decoded.
QImage LoadPicture(const std::string& path, QSize box);

}  // namespace quorva::platform
