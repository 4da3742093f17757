#include "browser/ui/mounted_drives.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <mutex>

#include "browser/core/drives.h"
#include "platform/workers/late_call.h"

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

// Each drive's calls have threads of their own (workers.h), so that a
// dead share holds up none of another disk's.
void TellWorkers(const std::vector<Drive>& drives) {
  std::vector<std::string> roots;
  for (const Drive& drive : drives) roots.push_back(drive.root);
  platform::SetDisks(std::move(roots));
}

}  // namespace

// A move is known by its path, so that asking for the same directory again
// joins the move still under way.
struct MountedDrives::Moves {
  std::mutex making;  // one move at a time, so that the last asked is the last made
  // The directory of the last move asked for, and the kernel's name for it
  // once made ("" before or when it failed). Their mutex is never held
  // across a call that may block.
  std::mutex nameMutex;
  std::string asked;
  std::string madeAt;

  std::string MadeAt() {
    std::lock_guard lock(nameMutex);
    return madeAt;
  }
  void Ask(const std::string& path) {
    std::lock_guard lock(nameMutex);
    asked = path;
    madeAt.clear();
  }
  bool Asked(const std::string& path) {
    std::lock_guard lock(nameMutex);
    return asked == path;
  }
  void Name(const std::string& path, std::string name) {
    std::lock_guard lock(nameMutex);
    if (path == asked) madeAt = std::move(name);
  }
};

std::vector<Drive> DrivesAt(const std::vector<std::string>& mountPoints) {
  std::vector<Drive> drives;
  for (const std::string& point : mountPoints) drives.push_back({point, point});
  return drives;
}

MountedDrives::MountedDrives(const std::vector<std::string>& mountPoints)
    : moves_(std::make_shared<Moves>()),
      drives_(DrivesAt(mountPoints)),
      madeCurrent_(ProcessDirectory()) {
  TellWorkers(drives_);
  moves_->madeAt = KernelCurrentDirectory();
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

// The path is looked up before the turn to move comes, so that a slow
// lookup holds back no later move; the move itself looks nothing up.
bool MountedDrives::MakeCurrent(const std::string& path) {
  moves_->Ask(path);
  auto made =
      platform::LateCall<bool>::Start(platform::CallKind::kMove, path, [path, moves = moves_] {
        const int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        bool moved = true;
        {
          std::lock_guard lock(moves->making);
          if (moves->Asked(path)) {
            moved = ::fchdir(fd) == 0;
            if (moved) moves->Name(path, KernelCurrentDirectory());
          }
        }
        ::close(fd);
        return moved;
      });
  const bool moved = !made.Await() || made.Take();
  madeCurrent_ = moved ? path : std::string();
  return moved;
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
  TellWorkers(drives_);
  std::erase_if(current_, [&](const auto& kept) { return !HasDrive(drives_, kept.first); });
}

// Compared with the kernel's name at the move, not with path: a path
// through a link names the directory the link led to. A move not made yet
// tells nothing.
std::optional<std::string> MountedDrives::CurrentDirectoryNow(const std::string& path) {
  const std::string madeAt = moves_->MadeAt();
  if (path.empty() || path != madeCurrent_ || madeAt.empty()) return std::nullopt;
  std::string now = KernelCurrentDirectory();
  if (now.empty()) return std::nullopt;
  if (now == madeAt) return path;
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
