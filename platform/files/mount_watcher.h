#pragma once
// Tells when a browsable file system is mounted or unmounted. The kernel
// marks each change of a mount table with POLLPRI on the open file, so the
// table is read again only then, and nothing is polled in between.

#include <QObject>
#include <string>
#include <vector>

#include "platform/files/mounts.h"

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

 signals:
  void changed();

 private:
  std::string tablePath_;
  int fd_ = -1;  // opened before the first read, so that no change falls between
  std::vector<std::string> points_;
};

}  // namespace quorva::platform
