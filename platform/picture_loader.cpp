/*
 * Decodes a picture through Qt; any failure gives a null image.
 */
#include "platform/picture_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>

namespace quorva::platform {

QImage LoadPicture(const std::string& path, QSize box) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  QFile file;
  // Once open succeeds, QFile owns fd and closes it.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {};
  }
  QImageReader reader(&file);
  const QSize size = reader.size();
  // An invalid size means the format tells none beforehand; the picture is then decoded whole.
  if (size.isValid() && box.isValid() &&
      (size.width() > box.width() || size.height() > box.height()))
    reader.setScaledSize(box);
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

}  // namespace quorva::platform
