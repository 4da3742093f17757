/*
 * Saves bytes to a file in one of two ways: through a temporary file renamed over the target, or
 * over the old bytes in place. InspectSaveTarget comes first for the rename: it resolves links and
 * records the owner and mode that ReplaceFile copies. Errors travel as errno values, read straight
 * after the failing call before another can overwrite them.
 */
#include "platform/files/file_saving.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <random>

#include "platform/files/path_parts.h"
#include "platform/files/regular_file.h"

namespace quorva::platform {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows in one path

// Whether the user may make a new file in the folder that holds path.
bool MayMakeBeside(const std::string& path) {
  return ::faccessat(AT_FDCWD, FolderOf(path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The link's text, read relative to the folder the link stands in.
int FollowLink(std::string& path) {
  std::string text;
  if (const int error = ReadLink(path, text)) return error;
  // The link /a/b with the text ../c becomes /a/../c; the kernel resolves the ".." at the next
  // lstat.
  path = text.starts_with('/') ? text : FolderOf(path) + "/" + text;
  return 0;
}

int WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // The explicit offset resumes a short write: if 6 of 10 bytes went out, the next call writes 4
    // at offset 6.
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// A fresh name beside the target, so the rename stays on one file system.
int CreateTemporary(const std::string& target, std::string& name) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = target + ".tmp" + std::to_string(random() % 1000000000);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Only a name already taken is tried again. After 16 of those errno is still EEXIST, which
    // ReplaceFile returns.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Owner before mode: a change of owner clears the set-id bits.
int KeepOwnerAndMode(int fd, const SaveTarget& target) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return errno;
  if ((made.st_uid != target.owner || made.st_gid != target.group) &&
      ::fchown(fd, target.owner, target.group) != 0)
    return errno;
  // Set even when the owner already matched, since the umask may have cut the mode given to open.
  if (::fchmod(fd, target.mode) != 0) return errno;
  return 0;
}

int FillTemporary(int fd, const SaveTarget& target, std::string_view bytes) {
  if (int error = WriteAll(fd, bytes)) return error;
  if (target.exists) {
    if (int error = KeepOwnerAndMode(fd, target)) return error;
  }
  // Flushed before ReplaceFile renames it, or a crash could leave the target's name on content
  // that never reached the disk.
  return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

int ReadLink(const std::string& path, std::string& text) {
  text.assign(4096, '\0');
  const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
  if (n < 0) return errno;
  // readlink cuts a long text without an error, so a full buffer may hold only part of it: 4095
  // bytes pass, 4096 do not.
  if (static_cast<std::size_t>(n) == text.size()) return ENAMETOOLONG;
  text.resize(static_cast<std::size_t>(n));
  return 0;
}

bool MayWrite(const std::string& path) {
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return true;
  return errno == ENOENT && MayMakeBeside(path);
}

bool WritesUnderUsr(const std::string& path) {
  const auto under = [](const std::string& p) { return p == "/usr" || p.starts_with("/usr/"); };
  SaveTarget target;
  if (under(path) || InspectSaveTarget(path, target) != 0) return under(path);
  // Resolves links among the folders too, which InspectSaveTarget leaves in the path. Where the
  // folder does not resolve, the path's text decides.
  const std::unique_ptr<char, decltype(&std::free)> folder(
      ::realpath(FolderOf(target.path).c_str(), nullptr), &std::free);
  return under(folder ? std::string(folder.get()) + "/" : target.path);
}

int InspectSaveTarget(const std::string& path, SaveTarget& target) {
  target = SaveTarget{path};
  struct stat info {};
  for (int hop = 0;; ++hop) {
    if (::lstat(target.path.c_str(), &info) != 0) {
      if (errno != ENOENT) return errno;
      target.exists = false;
      break;
    }
    if (!S_ISLNK(info.st_mode)) {
      target.exists = true;
      break;
    }
    // Forty links are followed; a forty-first, or a loop, ends here.
    if (hop == kMaxLinks) return ELOOP;
    if (int error = FollowLink(target.path)) return error;
  }
  if (target.exists) {
    target.regular = S_ISREG(info.st_mode);
    target.mode = info.st_mode & 07777;
    target.owner = info.st_uid;
    target.group = info.st_gid;
    target.links = info.st_nlink;
  }
  target.folderWritable = MayMakeBeside(target.path);
  return 0;
}

int ReplaceFile(const SaveTarget& target, std::string_view bytes) {
  std::string temporary;
  const int fd = CreateTemporary(target.path, temporary);
  if (fd < 0) return errno;
  int error = FillTemporary(fd, target, bytes);
  // Closed whatever happened before, but the first error is the one kept.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  return error;
}

int RewriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = OpenRegularFile(path, true);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  // Cut after writing: 60 bytes over an old 100 leave 40 stale ones, which go here.
  if (error == 0 && ::ftruncate(fd, off_t(bytes.size())) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace quorva::platform
