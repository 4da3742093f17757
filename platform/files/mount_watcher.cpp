#include "platform/files/mount_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <chrono>

namespace quorva::platform {

MountWatcher::MountWatcher(std::string tablePath, QObject* parent)
    : QObject(parent),
      tablePath_(std::move(tablePath)),
      fd_(::open(tablePath_.c_str(), O_RDONLY | O_CLOEXEC)),
      points_(ReadBrowsableMountPoints(tablePath_.c_str())) {
  if (fd_ < 0) return;
  // An exception notifier waits for POLLPRI; the table is always readable,
  // so a read notifier would fire without end.
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Exception, this);
  connect(notifier_, &QSocketNotifier::activated, this, &MountWatcher::Marked);
  hold_ = new QTimer(this);
  hold_->setSingleShot(true);
  connect(hold_, &QTimer::timeout, this, &MountWatcher::EndHold);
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

bool MountWatcher::ChangeHeld() const {
  return hold_ != nullptr && hold_->isActive();
}

void MountWatcher::Marked() {
  const auto now = RereadPacing::Clock::now();
  const auto allowed = pacing_.NextAllowed();
  if (now >= allowed) {
    Reread();
    return;
  }
  // Not polled until the hold ends: however many changes come meanwhile,
  // the kernel keeps one mark, and the program wakes once for them all.
  notifier_->setEnabled(false);
  hold_->start(std::chrono::ceil<std::chrono::milliseconds>(allowed - now));
}

void MountWatcher::EndHold() {
  hold_->stop();
  // Polling takes the mark that the held changes left, which the read
  // below covers; the notifier then hears only changes after it.
  pollfd mark{fd_, POLLPRI, 0};
  ::poll(&mark, 1, 0);
  notifier_->setEnabled(true);
  Reread();
}

// The connected handlers run inside TakeChange's emit, so this times them too.
void MountWatcher::Reread() {
  const auto start = RereadPacing::Clock::now();
  TakeChange();
  pacing_.Reread(start, RereadPacing::Clock::now() - start);
}

}  // namespace quorva::platform
