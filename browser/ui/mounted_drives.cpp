#include "browser/ui/mounted_drives.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <mutex>

#include "browser/core/drives.h"
#include "platform/files/late_call.h"

namespace quorva::ui {

std::vector<Drive> DrivesAt(const std::vector<std::string>& mountPoints) {
  std::vector<Drive> drives;
  for (const std::string& point : mountPoints) drives.push_back({point, point});
  return drives;
}

struct MountedDrives::Moves {
  std::atomic<std::uint64_t> asked{0};
  std::mutex making;  // one move at a time, so that the last asked is the last made
};

MountedDrives::MountedDrives(const std::vector<std::string>& mountPoints)
    : moves_(std::make_shared<Moves>()), drives_(DrivesAt(mountPoints)) {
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

// The path is looked up before the turn to move comes, so that a slow
// lookup holds back no later move; the move itself looks nothing up.
bool MountedDrives::MoveTo(const std::string& path) {
  const std::uint64_t move = ++moves_->asked;
  auto made = platform::LateCall<bool>::Start([path, move, moves = moves_] {
    const int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool moved = true;
    {
      std::lock_guard lock(moves->making);
      if (move == moves->asked) moved = ::fchdir(fd) == 0;
    }
    ::close(fd);
    return moved;
  });
  return !made.WaitFor(platform::kAnswerBound) || made.Take();
}

bool MountedDrives::SetCurrentDrive(const std::string& driveRoot) {
  return MoveTo(CurrentDirectoryOn(driveRoot));
}

bool MountedDrives::SetCurrentDirectory(const std::string& path) {
  if (!MoveTo(path)) return false;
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
