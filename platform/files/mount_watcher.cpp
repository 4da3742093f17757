#include "platform/files/mount_watcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace quorva::platform {

MountWatcher::MountWatcher(std::string tablePath, QObject* parent)
    : QObject(parent),
      tablePath_(std::move(tablePath)),
      fd_(::open(tablePath_.c_str(), O_RDONLY | O_CLOEXEC)),
      points_(ReadBrowsableMountPoints(tablePath_.c_str())) {
  if (fd_ < 0) return;
  // An exception notifier waits for POLLPRI; the table is always readable,
  // so a read notifier would fire without end.
  auto* notifier = new QSocketNotifier(fd_, QSocketNotifier::Exception, this);
  connect(notifier, &QSocketNotifier::activated, this, [this] { TakeChange(); });
}

MountWatcher::~MountWatcher() {
  if (fd_ >= 0) ::close(fd_);
}

bool MountWatcher::TakeChange() {
  std::vector<std::string> points = ReadBrowsableMountPoints(tablePath_.c_str());
  if (points == points_) return false;
  points_ = std::move(points);
  emit changed();
  return true;
}

}  // namespace quorva::platform
