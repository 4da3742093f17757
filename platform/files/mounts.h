#pragma once
// The mounted file systems a user browses: real disks, removable media and
// network shares, not the kernel's pseudo file systems or runtime areas.

#include <string>
#include <string_view>
#include <vector>

namespace quorva::platform {

struct MountEntry {
  std::string mountPoint;  // raw bytes, escapes decoded
  std::string fileSystem;  // "ext4", "vfat", "proc" ...
  std::string source;      // "/dev/sda1", "server:/export" ...
};

// Every entry of a /proc/<pid>/mountinfo text, in its order.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// Whether a user would browse this mount.
bool IsBrowsable(const MountEntry& entry);

// The mount points to offer, "/" first and always, each once, in mount order.
std::vector<std::string> BrowsableMountPoints(std::string_view mountInfoText);

inline constexpr const char* kProcessMountTable = "/proc/self/mountinfo";

// The same read from a mount table file, leaving out mount points that are
// not directories.
std::vector<std::string> ReadBrowsableMountPoints(const char* tablePath = kProcessMountTable);

}  // namespace quorva::platform
