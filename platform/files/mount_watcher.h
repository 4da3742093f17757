#pragma once
// Tells when a browsable file system is mounted or unmounted. The kernel
// marks each change of a mount table with POLLPRI on the open file, so the
// table is read again only then, and nothing is polled in between. Where
// mounts keep changing (containers starting and stopping), the table is
// read at a pace (RereadPacing, at most every 100 ms): a change soon after
// the last read is held, the kernel keeping only its mark, and read when
// its time comes, which is never more than half a second after the last
// read began, so that a new drive shows within a second even after a read
// that a slow disk held up.

#include <QObject>
#include <string>
#include <vector>

#include "platform/files/mounts.h"
#include "platform/files/reread_pacing.h"

class QSocketNotifier;
class QTimer;

namespace quorva::platform {

class MountWatcher : public QObject {
  Q_OBJECT

 public:
  // Watches the process's own mount table, or another file in its form.
  explicit MountWatcher(std::string tablePath = kProcessMountTable, QObject* parent = nullptr);
  ~MountWatcher() override;

  // The browsable mount points, "/" first, as last read.
  const std::vector<std::string>& MountPoints() const { return points_; }
  // Reads the table again; true when its browsable mount points changed.
  // Emits changed() then, too.
  bool TakeChange();
  // A change has been marked and waits for its time to be read.
  bool ChangeHeld() const;

 signals:
  void changed();

 private:
  void Marked();
  void EndHold();
  void Reread();

  std::string tablePath_;
  int fd_ = -1;  // opened before the first read, so that no change falls between
  std::vector<std::string> points_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* hold_ = nullptr;
  RereadPacing pacing_{std::chrono::milliseconds(100), std::chrono::milliseconds(500)};
};

}  // namespace quorva::platform
