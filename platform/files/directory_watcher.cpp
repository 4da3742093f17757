#include "platform/files/directory_watcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/workers/answer_wait.h"
#include "platform/workers/workers.h"

namespace quorva::platform {

// The inotify descriptor and the watches workers added: those of the
// directory asked for last, not yet taken, and those of directories asked
// for before, to be taken back. A watch of a directory above is the same
// watch for every directory below it, so these go only once the watches
// asked for last are known, and only those that these do not hold.
struct DirectoryWatcher::Adding {
  explicit Adding(int descriptor) : fd(descriptor) {}
  ~Adding() {
    if (fd >= 0) ::close(fd);
  }
  const int fd;
  std::mutex mutex;
  std::uint64_t asked = 0;  // the number of the directory asked for last
  bool adding = false;      // its watches are still being added
  std::optional<Watches> added;
  std::vector<int> stale;
  std::condition_variable came;  // watches were added
  std::function<void()> wake;    // from a worker, under the mutex, when watches were added
};

namespace {

constexpr uint32_t kNameEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// The directory's own permissions changing (an event without a name; a
// file's inside carries its name), its file system unmounted, or the watch
// lost with it.
constexpr uint32_t kSelfEvents = IN_ATTRIB | IN_UNMOUNT | IN_IGNORED;

// The watch no longer follows what stands at the path: the directory was
// removed, moved away or unmounted.
constexpr uint32_t kLostEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

bool Relevant(const inotify_event& event, int watch) {
  if (event.mask & IN_Q_OVERFLOW) return true;
  if (event.wd != watch) return false;
  return (event.mask & kNameEvents) || ((event.mask & kSelfEvents) && event.len == 0);
}

}  // namespace

DirectoryWatcher::DirectoryWatcher(QObject* parent,
                                   std::function<void(const std::string&)> beforeAdding)
    : QObject(parent),
      beforeAdding_(std::move(beforeAdding)),
      adding_(std::make_shared<Adding>(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))),
      fd_(adding_->fd) {
  if (fd_ < 0) return;
  adding_->wake = [this] {
    QMetaObject::invokeMethod(this, &DirectoryWatcher::TakeWatch, Qt::QueuedConnection);
  };
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &DirectoryWatcher::Readable);
  hold_ = new QTimer(this);
  hold_->setSingleShot(true);
  hold_->setTimerType(Qt::PreciseTimer);
  connect(hold_, &QTimer::timeout, this, &DirectoryWatcher::EndHold);
}

// Whatever a worker still adds is for a directory no longer asked for.
DirectoryWatcher::~DirectoryWatcher() {
  std::lock_guard lock(adding_->mutex);
  ++adding_->asked;
  adding_->wake = nullptr;
}

void DirectoryWatcher::Watch(const std::string& path) {
  if (fd_ < 0) return;
  path_ = path;
  WatchPath();
  EndHold();  // what was queued for the old directory no longer matters
  pacing_.Forget();
}

bool DirectoryWatcher::ChangeHeld() const {
  return hold_ != nullptr && hold_->isActive();
}

void DirectoryWatcher::Readable() {
  const auto now = RereadPacing::Clock::now();
  const auto allowed = pacing_.NextAllowed();
  if (now >= allowed) {
    TakeEvents();
    return;
  }
  // Not read until the hold ends, so a busy directory wakes the program
  // once per report instead of once per change.
  notifier_->setEnabled(false);
  hold_->start(std::chrono::ceil<std::chrono::milliseconds>(allowed - now));
}

void DirectoryWatcher::EndHold() {
  hold_->stop();
  notifier_->setEnabled(true);
  TakeEvents();
}

namespace {

std::vector<int> Descriptors(const DirectoryWatcher::Watches& watches) {
  std::vector<int> all = watches.above;
  if (watches.own >= 0) all.push_back(watches.own);
  return all;
}

void Remove(int fd, const DirectoryWatcher::Watches& watches) {
  for (const int watch : Descriptors(watches)) ::inotify_rm_watch(fd, watch);
}

// Nothing tells a directory that one above it moved: each of those is
// watched for its own move. Added to what a watch of the same directory
// (through a link) already asks.
DirectoryWatcher::Watches AddWatches(int fd, const std::string& path) {
  DirectoryWatcher::Watches watches;
  watches.own = ::inotify_add_watch(fd, path.c_str(), kNameEvents | IN_ATTRIB | IN_ONLYDIR);
  for (auto end = path.rfind('/'); end != std::string::npos && end > 0;
       end = path.rfind('/', end - 1)) {
    const int above = ::inotify_add_watch(fd, path.substr(0, end).c_str(),
                                          IN_MOVE_SELF | IN_ONLYDIR | IN_MASK_ADD);
    if (above >= 0) watches.above.push_back(above);
  }
  return watches;
}

}  // namespace

// The watches of the directory before go at once, and any that came late
// for directories before it once the new ones are known.
void DirectoryWatcher::WatchPath() {
  Remove(fd_, watches_);
  watches_ = {};
  std::uint64_t asked;
  {
    std::lock_guard lock(adding_->mutex);
    asked = ++adding_->asked;
    adding_->adding = true;
    if (adding_->added) {
      for (const int watch : Descriptors(*adding_->added)) adding_->stale.push_back(watch);
      adding_->added.reset();
    }
  }
  RunOnWorker({CallKind::kWatch, path_, typeid(void), nullptr,
               [adding = adding_, path = path_, asked, before = beforeAdding_] {
                 if (before) before(path);
                 Watches watches = AddWatches(adding->fd, path);
                 std::lock_guard lock(adding->mutex);
                 if (asked == adding->asked) {
                   adding->adding = false;
                   adding->added = std::move(watches);
                 } else {
                   for (const int watch : Descriptors(watches)) adding->stale.push_back(watch);
                 }
                 if (adding->wake) adding->wake();
                 adding->came.notify_all();
               }});
  WaitForWatch();
}

// As long as the window's thread may wait now (answer_wait.h): on a healthy
// disk the directory is watched before its listing is shown.
void DirectoryWatcher::WaitForWatch() {
  std::unique_lock lock(adding_->mutex);
  const bool came =
      adding_->came.wait_for(lock, WaitAllowed(), [&] { return adding_->added.has_value(); });
  WaitEnded(came);
  TakeAdded();
}

void DirectoryWatcher::TakeWatch() {
  std::lock_guard lock(adding_->mutex);
  TakeAdded();
}

// Under the lock of adding_.
void DirectoryWatcher::TakeAdded() {
  if (adding_->added) watches_ = *std::exchange(adding_->added, std::nullopt);
  if (adding_->adding) return;
  const std::vector<int> held = Descriptors(watches_);
  for (const int watch : std::exchange(adding_->stale, {}))
    if (std::find(held.begin(), held.end(), watch) == held.end()) ::inotify_rm_watch(fd_, watch);
}

// Watches that came since are taken first, so that their events count. An
// event that comes while the watches are still being added may be one of
// theirs: it counts too.
bool DirectoryWatcher::TakeEvents() {
  if (fd_ < 0) return false;
  bool stillAdding;
  {
    std::lock_guard lock(adding_->mutex);
    TakeAdded();
    stillAdding = adding_->adding;
  }
  alignas(inotify_event) std::array<char, 16384> buffer;
  bool relevant = false;
  bool lost = false;
  ssize_t length;
  while ((length = ::read(fd_, buffer.data(), buffer.size())) > 0) {
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      relevant =
          relevant || stillAdding || Relevant(*event, watches_.own) ||
          ((event->mask & IN_MOVE_SELF) && std::find(watches_.above.begin(), watches_.above.end(),
                                                     event->wd) != watches_.above.end());
      lost = lost || (event->wd == watches_.own && (event->mask & kLostEvents));
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  // A directory made anew at the path, or the one an unmount laid bare, is
  // watched from now on.
  if (lost) WatchPath();
  if (relevant) {
    // The connected reread runs inside emit, so this times it.
    const auto start = RereadPacing::Clock::now();
    emit changed();
    pacing_.Reread(start, RereadPacing::Clock::now() - start);
  }
  return relevant;
}

}  // namespace quorva::platform
