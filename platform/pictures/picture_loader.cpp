#include "platform/pictures/picture_loader.h"

#include <unistd.h>

#include <QFile>
#include <QImageReader>

#include "platform/files/regular_file.h"
#include "platform/pictures/bitmap_reduction.h"

namespace quorva::platform {

// Only a regular file: a FIFO put in the picture's place would block the
// tick until a writer came; a device could be read without end.
QImage LoadPicture(const std::string& path, QSize box) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return {};
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {};
  }
  if (BitmapPixelsMissing(fd)) return {};
  // Qt decodes a bitmap whole before scaling it; a large one is read down
  // to the box's size by our own reduction instead.
  if (QImage reduced = ReduceBitmap(fd, box); !reduced.isNull()) return reduced;
  QImageReader reader(&file);
  const QSize size = reader.size();
  if (size.isValid() && box.isValid() &&
      (size.width() > box.width() || size.height() > box.height()))
    reader.setScaledSize(box);
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

}  // namespace quorva::platform
