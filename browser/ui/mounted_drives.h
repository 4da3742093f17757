#pragma once
// Drives on Linux: the mounted file systems a user browses, each keeping its
// own current directory (its root at first), as a lettered drive does.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browser/core/services.h"

namespace quorva::ui {

// The drives at these mount points, each labelled with its path.
std::vector<Drive> DrivesAt(const std::vector<std::string>& mountPoints);

// Moving the process into a directory looks its path up, which on a slow
// disk takes as long as the disk does: each move is made on a worker and
// waited for only up to the bound (a late one counts as made). Moves are
// made in the order they were asked for; one that answers after a later
// one was asked for is dropped.
class MountedDrives : public DriveSystem {
 public:
  // Mount points, "/" among them; the drive of the process's directory starts there.
  explicit MountedDrives(const std::vector<std::string>& mountPoints);

  std::vector<Drive> ListDrives() override;
  std::string CurrentDirectoryOn(const std::string& driveRoot) override;
  bool SetCurrentDrive(const std::string& driveRoot) override;
  bool SetCurrentDirectory(const std::string& path) override;
  std::string ProcessDirectory() override;
  void DrivesChanged(const std::vector<Drive>& drives) override;
  std::optional<std::string> CurrentDirectoryNow(const std::string& path) override;

 private:
  bool MakeCurrent(const std::string& path);

  struct Moves;
  std::shared_ptr<Moves> moves_;
  std::vector<Drive> drives_;
  // The path the process was last asked to move to ("" when that failed);
  // the kernel's name for it once the move is made is in moves_.
  std::string madeCurrent_;
  std::map<std::string, std::string> current_;  // drive root -> its current directory
};

}  // namespace quorva::ui
