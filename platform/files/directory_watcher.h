#pragma once
// Tells when names are created, removed or renamed in one directory, and
// when it or a directory above it is renamed or moved. Uses inotify on the
// raw path, so a directory whose name is not UTF-8 is watched too. A
// directory that keeps changing is reported at a pace (RereadPacing): a
// change that comes too soon after the last report is held, with the kernel
// queueing what follows, and reported when its time comes. Adding a watch
// looks the path up, which a slow disk may answer late: the watches are
// added on a worker, waited for up to the bound of the user's action, and
// taken when they come; those that come for a directory no longer watched
// are taken back at once.

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/reread_pacing.h"

class QSocketNotifier;
class QTimer;

namespace quorva::platform {

class DirectoryWatcher : public QObject {
  Q_OBJECT

 public:
  // beforeAdding runs on the worker before a directory's watches are
  // added: tests hold an add there, as a slow disk would.
  explicit DirectoryWatcher(QObject* parent = nullptr,
                            std::function<void(const std::string&)> beforeAdding = {});
  ~DirectoryWatcher() override;

  // Watches this directory instead of the one before; an unwatchable one
  // leaves nothing watched.
  void Watch(const std::string& path);
  // Reads what the kernel has queued, held or not; true when the directory
  // changed. Emits changed() then, too.
  bool TakeEvents();
  // A change has been seen and waits for its time to be reported: the
  // program is not idle while this holds.
  bool ChangeHeld() const;

  // The watches of a directory: its own, and those of the directories
  // above it, for their moves.
  struct Watches {
    int own = -1;
    std::vector<int> above;
  };

 signals:
  void changed();

 private:
  void WatchPath();
  void WaitForWatch();
  void TakeWatch();
  void TakeAdded();
  void Readable();
  void EndHold();

  struct Adding;

  std::function<void(const std::string&)> beforeAdding_;
  std::string path_;
  // Shared with the workers adding watches, which may outlive the watcher:
  // the inotify descriptor closes when the last of them lets go.
  std::shared_ptr<Adding> adding_;
  int fd_ = -1;
  Watches watches_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* hold_ = nullptr;
  RereadPacing pacing_;
};

}  // namespace quorva::platform
