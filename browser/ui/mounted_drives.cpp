#include "browser/ui/mounted_drives.h"

#include <unistd.h>

#include <climits>

#include "browser/core/drives.h"

namespace quorva::ui {

std::vector<Drive> DrivesAt(const std::vector<std::string>& mountPoints) {
  std::vector<Drive> drives;
  for (const std::string& point : mountPoints) drives.push_back({point, point});
  return drives;
}

MountedDrives::MountedDrives(const std::vector<std::string>& mountPoints)
    : drives_(DrivesAt(mountPoints)) {
  const std::string start = ProcessDirectory();
  const std::string drive = DriveOf(drives_, start);
  if (!drive.empty()) current_[drive] = start;
}

std::vector<Drive> MountedDrives::ListDrives() {
  return drives_;
}

std::string MountedDrives::CurrentDirectoryOn(const std::string& driveRoot) {
  const auto kept = current_.find(driveRoot);
  return kept == current_.end() ? driveRoot : kept->second;
}

bool MountedDrives::SetCurrentDrive(const std::string& driveRoot) {
  return ::chdir(CurrentDirectoryOn(driveRoot).c_str()) == 0;
}

bool MountedDrives::SetCurrentDirectory(const std::string& path) {
  if (::chdir(path.c_str()) != 0) return false;
  const std::string drive = DriveOf(drives_, path);
  if (!drive.empty()) current_[drive] = path;
  return true;
}

void MountedDrives::DrivesChanged(const std::vector<Drive>& drives) {
  drives_ = drives;
  std::erase_if(current_, [&](const auto& kept) { return !HasDrive(drives_, kept.first); });
}

std::string MountedDrives::ProcessDirectory() {
  std::string path(PATH_MAX, '\0');
  if (!::getcwd(path.data(), path.size())) return "/";
  path.resize(path.find('\0'));
  return path;
}

}  // namespace quorva::ui
