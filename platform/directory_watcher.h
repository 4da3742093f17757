#pragma once
// Tells when names are created, removed or renamed in one directory. Uses
// inotify on the raw path, so a directory whose name is not UTF-8 is watched
// too.

#include <QObject>
#include <string>

class QSocketNotifier;

namespace quorva::platform {

class DirectoryWatcher : public QObject {
  Q_OBJECT

 public:
  explicit DirectoryWatcher(QObject* parent = nullptr);
  ~DirectoryWatcher() override;

  // Watches this directory instead of the one before; an unwatchable one
  // leaves nothing watched.
  void Watch(const std::string& path);
  // Reads what the kernel has queued; true when the directory changed.
  // Emits changed() then, too.
  bool TakeEvents();

 signals:
  void changed();

 private:
  void WatchPath();

  std::string path_;
  int fd_ = -1;
  int watch_ = -1;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quorva::platform
