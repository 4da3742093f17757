#include "platform/files/posix_directory_reader.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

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

// Room for as many names as the directory's size allows, in both lists, so
// that a large listing is not copied while it grows. A guess too high costs
// nothing: the pages never written to are never taken.
void ReserveFor(int dirFd, DirectoryNames& entries) {
  constexpr off_t kSmallestEntry = 16;  // a short name's record on common file systems
  constexpr off_t kMostNames = 16 << 20;
  struct stat self;
  if (::fstat(dirFd, &self) != 0) return;
  const auto names = static_cast<std::size_t>(std::min(self.st_size / kSmallestEntry, kMostNames));
  entries.files.reserve(names);
  entries.subdirectories.reserve(names);
}

}  // namespace

// readdir's end and its failure look alike: either way the names read so
// far are the listing.
PosixDirectoryReader::Listing PosixDirectoryReader::Read(const std::string& path) {
  Listing listing;
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return listing;
  listing.opened = true;
  DirectoryNames& entries = listing.entries;
  const int fd = ::dirfd(dir);
  ReserveFor(fd, entries);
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
  return listing;
}

void PosixDirectoryReader::ReadAhead(const std::string& path) {
  readingPath_ = path;
  reading_ = LateCall<Listing>::Start(
      CallKind::kListing, path, [path] { return Read(path); }, wake_);
}

bool PosixDirectoryReader::Wait() const {
  return bound_ ? reading_.WaitFor(*bound_) : reading_.Await();
}

// The read that tells whether the directory opens is the one its listing
// is then taken from. One that failed is dropped at once, so that a later
// look sees the directory as it is then.
bool PosixDirectoryReader::CanEnter(const std::string& path) {
  if (!reading_.Valid() || path != readingPath_) ReadAhead(path);
  if (!Wait()) return true;
  if (reading_.Peek().opened) return true;
  reading_.Take();
  return false;
}

bool PosixDirectoryReader::StillReading(const std::string& path) {
  return reading_.Valid() && path == readingPath_ && !reading_.Ready();
}

DirectoryNames PosixDirectoryReader::ReadEntries(const std::string& path) {
  if (!reading_.Valid() || path != readingPath_) ReadAhead(path);
  if (!Wait()) return {};
  return reading_.Take().entries;
}

}  // namespace quorva::platform
