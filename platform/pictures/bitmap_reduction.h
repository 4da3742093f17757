#pragma once
// Reads a large uncompressed bitmap straight down to a small size, a band of
// rows at a time, so a 24-megapixel picture costs a few MiB instead of the
// hundred that decoding it whole takes. Each pixel of the result is the
// average of the area of the picture it covers.

#include <QImage>
#include <QSize>

namespace quorva::platform {

// The bitmap open on fd stretched to box (its sides that are already
// shorter than the box are stretched by Qt's smooth scaling, as a whole
// decode would be). A bitmap too big for Qt to decode whole is read too, as
// a band of it takes no more memory than a small one. A null image when the
// file is not a bitmap of a kind this reads (compressed, bit fields, alpha,
// a palette, an old header) or is not larger than the box; the caller then
// decodes it as before. Null too for a bitmap whose pixels are not all
// there. Reads with pread: the file offset stays.
QImage ReduceBitmap(int fd, QSize box);

// Whether the file on fd is an uncompressed bitmap that ends before the
// last row of pixels its headers promise (a blank one has none at all). Qt
// would show what is missing as black; such a picture is damaged.
bool BitmapPixelsMissing(int fd);

}  // namespace quorva::platform
