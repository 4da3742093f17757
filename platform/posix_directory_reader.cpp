#include "platform/posix_directory_reader.h"

#include <dirent.h>
#include <sys/stat.h>

namespace quorva::platform {
namespace {

enum class Kind { File, Directory, Other };

Kind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return Kind::File;
  if (S_ISDIR(mode)) return Kind::Directory;
  return Kind::Other;
}

// A link counts as what it points to. A file system that gives no type
// (DT_UNKNOWN) is asked with a stat too.
Kind KindOf(int dirFd, const dirent& entry) {
  switch (entry.d_type) {
    case DT_REG:
      return Kind::File;
    case DT_DIR:
      return Kind::Directory;
    case DT_LNK:
    case DT_UNKNOWN: {
      struct stat target;
      if (::fstatat(dirFd, entry.d_name, &target, 0) != 0) return Kind::Other;
      return KindOfMode(target.st_mode);
    }
    default:
      return Kind::Other;
  }
}

// readdir's end and its failure look alike: either way the names read so
// far are the listing.
DirectoryEntries Read(const std::string& path) {
  DirectoryEntries entries;
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return entries;
  const int fd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;  // hidden names, "." and ".."
    switch (KindOf(fd, *entry)) {
      case Kind::File:
        entries.files.emplace_back(entry->d_name);
        break;
      case Kind::Directory:
        entries.subdirectories.emplace_back(entry->d_name);
        break;
      case Kind::Other:
        break;
    }
  }
  ::closedir(dir);
  return entries;
}

}  // namespace

void PosixDirectoryReader::ReadAhead(const std::string& path) {
  aheadPath_ = path;
  ahead_ = std::async(std::launch::async, Read, path);
}

bool PosixDirectoryReader::CanEnter(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return false;
  ::closedir(dir);
  return true;
}

DirectoryEntries PosixDirectoryReader::ReadEntries(const std::string& path) {
  if (ahead_.valid()) {
    DirectoryEntries entries = ahead_.get();
    if (path == aheadPath_) return entries;
  }
  return Read(path);
}

}  // namespace quorva::platform
