/*
 * Turns inotify events into the signal changed(), with one descriptor for the object's lifetime
 * and at most one current watch on it. The notifier calls TakeEvents when the descriptor turns
 * readable; that empties the queue and emits once, however many events it read. Where inotify
 * could not be started, Watch and TakeEvents return at once.
 */
#include "platform/directory_watcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>

namespace quorva::platform {

namespace {
constexpr uint32_t kNameEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
}

DirectoryWatcher::DirectoryWatcher(QObject* parent)
    : QObject(parent), fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ < 0) return;
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { TakeEvents(); });
}

DirectoryWatcher::~DirectoryWatcher() {
  if (fd_ >= 0) ::close(fd_);
}

void DirectoryWatcher::Watch(const std::string& path) {
  if (fd_ < 0) return;
  if (watch_ >= 0) ::inotify_rm_watch(fd_, watch_);
  watch_ = ::inotify_add_watch(fd_, path.c_str(), kNameEvents | IN_ONLYDIR);
  TakeEvents();  // what was queued for the old directory no longer matters
}

bool DirectoryWatcher::TakeEvents() {
  if (fd_ < 0) return false;
  alignas(inotify_event) std::array<char, 16384> buffer;
  bool relevant = false;
  ssize_t length;
  while ((length = ::read(fd_, buffer.data(), buffer.size())) > 0) {
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      // An overflow event belongs to no watch (its wd is -1), so it is tested apart; it counts as
      // a change because the events dropped may have been about this directory.
      if ((event->wd == watch_ && (event->mask & kNameEvents)) || (event->mask & IN_Q_OVERFLOW))
        relevant = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  if (relevant) emit changed();
  return relevant;
}

}  // namespace quorva::platform
