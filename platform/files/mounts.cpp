#include "platform/files/mounts.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/workers/late_call.h"

namespace quorva::platform {

namespace {

// mountinfo writes space, tab, newline and backslash as \ooo.
std::string DecodeOctalEscapes(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    const auto isOctal = [&](size_t k) { return field[k] >= '0' && field[k] <= '7'; };
    if (field[i] == '\\' && i + 3 < field.size() && isOctal(i + 1) && isOctal(i + 2) &&
        isOctal(i + 3)) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                               (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (start < line.size()) {
    const size_t end = std::min(line.find(' ', start), line.size());
    if (end > start) fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Mount points under these belong to the system, not to the user's files.
bool UnderSystemArea(std::string_view mountPoint) {
  constexpr std::array<std::string_view, 5> areas{"/proc", "/sys", "/dev", "/run", "/snap"};
  if (StartsWith(mountPoint, "/run/media/")) return false;  // removable media on some systems
  return std::any_of(areas.begin(), areas.end(), [&](std::string_view area) {
    return mountPoint == area || StartsWith(mountPoint, std::string(area) + "/");
  });
}

bool IsNetworkShare(std::string_view fileSystem) {
  constexpr std::array<std::string_view, 7> kinds{"nfs",   "nfs4",       "cifs",       "smb3",
                                                  "smbfs", "fuse.sshfs", "fuse.rclone"};
  return std::find(kinds.begin(), kinds.end(), fileSystem) != kinds.end();
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
  std::vector<MountEntry> entries;
  while (!text.empty()) {
    const size_t newline = std::min(text.find('\n'), text.size());
    const auto fields = SplitFields(text.substr(0, newline));
    text.remove_prefix(std::min(newline + 1, text.size()));
    // id parent major:minor root mount-point options [optional...] - type source super
    const auto dash = std::find(fields.begin(), fields.end(), std::string_view("-"));
    if (fields.size() < 6 || dash == fields.end() || std::distance(dash, fields.end()) < 3)
      continue;
    entries.push_back(
        {DecodeOctalEscapes(fields[4]), std::string(dash[1]), DecodeOctalEscapes(dash[2])});
  }
  return entries;
}

bool IsBrowsable(const MountEntry& entry) {
  if (entry.mountPoint == "/") return true;
  if (UnderSystemArea(entry.mountPoint)) return false;
  // A block device behind it: a disk, a partition, a memory card, a disc.
  return StartsWith(entry.source, "/dev/") || IsNetworkShare(entry.fileSystem);
}

std::vector<std::string> BrowsableMountPoints(std::string_view mountInfoText) {
  std::vector<std::string> points{"/"};
  for (const MountEntry& entry : ParseMountInfo(mountInfoText)) {
    if (!IsBrowsable(entry)) continue;
    if (std::find(points.begin(), points.end(), entry.mountPoint) == points.end())
      points.push_back(entry.mountPoint);
  }
  return points;
}

namespace {

// Mount points whose stat has not answered yet, on workers that may be
// stuck on a dead share for good: no later read asks them again before they
// answer, so a table that keeps changing piles up no threads. Never freed:
// such a worker may outlive main.
struct Asking {
  std::mutex mutex;
  std::set<std::string> points;
};
Asking& StillAsking() {
  static auto* asking = new Asking;
  return *asking;
}

bool StartAsking(const std::string& point) {
  std::lock_guard lock(StillAsking().mutex);
  return StillAsking().points.insert(point).second;
}

void StopAsking(const std::string& point) {
  std::lock_guard lock(StillAsking().mutex);
  StillAsking().points.erase(point);
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::vector<std::string> ReadBrowsableMountPoints(const char* tablePath) {
  std::ifstream file(tablePath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  auto points = BrowsableMountPoints(text.str());
  // Containers bind single files such as /etc/hosts from a disk: those are
  // left out. A mount point that does not answer within the bound (a dead
  // share) is listed all the same.
  std::string table;
  for (const std::string& point : points) table += point + '\n';
  auto sorting = LateCall<std::vector<std::string>>::Start(CallKind::kMountCheck, table, [points] {
    std::vector<std::string> notDirectories;
    for (const std::string& point : points) {
      if (!StartAsking(point)) continue;
      const bool directory = IsDirectory(point);
      StopAsking(point);
      if (!directory) notDirectories.push_back(point);
    }
    return notDirectories;
  });
  if (!sorting.Await()) return points;
  const std::vector<std::string> notDirectories = sorting.Take();
  std::erase_if(points, [&](const std::string& point) {
    return std::find(notDirectories.begin(), notDirectories.end(), point) != notDirectories.end();
  });
  return points;
}

}  // namespace quorva::platform
