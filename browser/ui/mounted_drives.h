#pragma once
// Drives on Linux: the mounted file systems a user browses, each keeping its
// own current directory (its root at first), as a lettered drive does.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "browser/core/services.h"

namespace quorva::ui {

// The drives at these mount points, each labelled with its path.
std::vector<Drive> DrivesAt(const std::vector<std::string>& mountPoints);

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

  std::vector<Drive> drives_;
  // The path the process last moved to ("" when that failed), and the
  // kernel's name for it then.
  std::string madeCurrent_;
  std::string madeCurrentAt_;
  std::map<std::string, std::string> current_;  // drive root -> its current directory
};

}  // namespace quorva::ui
