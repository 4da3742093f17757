#include "browser/ui/mounted_drives.h"

#include <unistd.h>

#include <climits>

#include "browser/core/drives.h"

namespace quorva::ui {

namespace {

// The kernel keeps the current directory's path up to date through renames
// of it and its ancestors, and marks it once it is removed. Reading it asks
// no file system, so it never blocks. "" when it cannot be read.
std::string KernelCurrentDirectory() {
  std::string path(PATH_MAX, '\0');
  const ssize_t length = ::readlink("/proc/self/cwd", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  return path;
}

}  // namespace

std::vector<Drive> DrivesAt(const std::vector<std::string>& mountPoints) {
  std::vector<Drive> drives;
  for (const std::string& point : mountPoints) drives.push_back({point, point});
  return drives;
}

MountedDrives::MountedDrives(const std::vector<std::string>& mountPoints)
    : drives_(DrivesAt(mountPoints)),
      madeCurrent_(ProcessDirectory()),
      madeCurrentAt_(KernelCurrentDirectory()) {
  const std::string& start = madeCurrent_;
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

bool MountedDrives::MakeCurrent(const std::string& path) {
  const bool made = ::chdir(path.c_str()) == 0;
  madeCurrent_ = made ? path : std::string();
  madeCurrentAt_ = made ? KernelCurrentDirectory() : std::string();
  return made;
}

bool MountedDrives::SetCurrentDrive(const std::string& driveRoot) {
  return MakeCurrent(CurrentDirectoryOn(driveRoot));
}

bool MountedDrives::SetCurrentDirectory(const std::string& path) {
  if (!MakeCurrent(path)) return false;
  const std::string drive = DriveOf(drives_, path);
  if (!drive.empty()) current_[drive] = path;
  return true;
}

void MountedDrives::DrivesChanged(const std::vector<Drive>& drives) {
  drives_ = drives;
  std::erase_if(current_, [&](const auto& kept) { return !HasDrive(drives_, kept.first); });
}

// Compared with the kernel's name at the move, not with path: a path
// through a link names the directory the link led to.
std::optional<std::string> MountedDrives::CurrentDirectoryNow(const std::string& path) {
  if (path.empty() || path != madeCurrent_ || madeCurrentAt_.empty()) return std::nullopt;
  std::string now = KernelCurrentDirectory();
  if (now.empty()) return std::nullopt;
  if (now == madeCurrentAt_) return path;
  if (now.ends_with(" (deleted)")) return std::string();
  return now;
}

std::string MountedDrives::ProcessDirectory() {
  std::string path(PATH_MAX, '\0');
  if (!::getcwd(path.data(), path.size())) return "/";
  path.resize(path.find('\0'));
  return path;
}

}  // namespace quorva::ui
