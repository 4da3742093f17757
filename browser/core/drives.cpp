/*
 * Finds which drive a path lies on by comparing text alone, without touching the disk.
 */
#include "browser/core/drives.h"

#include <algorithm>
#include <string_view>

namespace quorva {
namespace {

bool IsWithin(std::string_view path, std::string_view root) {
  if (!path.starts_with(root)) return false;
  // "/media/usb" holds "/media/usb/a" but not "/media/usbx".
  return path.size() == root.size() || root.ends_with('/') || path[root.size()] == '/';
}

}  // namespace

std::string DriveOf(const std::vector<Drive>& drives, const std::string& path) {
  const std::string* best = nullptr;
  for (const Drive& d : drives) {
    // With roots "/" and "/media/usb", "/media/usb/a" matches both and the longer wins; among
    // equal roots the first stays.
    if (IsWithin(path, d.root) && (!best || d.root.size() > best->size())) best = &d.root;
  }
  return best ? *best : std::string();
}

// Roots must match exactly, so a trailing "/" makes a difference.
bool HasDrive(const std::vector<Drive>& drives, const std::string& root) {
  return std::any_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.root == root; });
}

}  // namespace quorva
