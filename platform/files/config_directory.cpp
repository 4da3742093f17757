#include "platform/files/config_directory.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/files/path_parts.h"

namespace quorva::platform {
namespace {

bool Absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// The path with every link resolved, or "" with errno set.
std::string Resolved(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  return real ? std::string(real.get()) : std::string();
}

bool OthersMayWrite(const struct stat& info) {
  return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool Refuse(OwnFile& file, OwnRefusal refusal, const std::string& culprit, const struct stat& info,
            int error = 0) {
  file = OwnFile{};
  file.refusal = refusal;
  file.culprit = culprit;
  file.owner = info.st_uid;
  file.mode = info.st_mode & 07777;
  file.error = error;
  return false;
}

bool Unreadable(OwnFile& file, const std::string& culprit, int error) {
  return Refuse(file, OwnRefusal::kUnreadable, culprit, {}, error);
}

// The user's own file or folder: theirs, and nobody else may write it.
bool Owned(const struct stat& info, const std::string& path, uid_t user, OwnFile& file) {
  if (info.st_uid != user) return Refuse(file, OwnRefusal::kOtherOwner, path, info);
  if (OthersMayWrite(info)) return Refuse(file, OwnRefusal::kOthersMayWrite, path, info);
  return true;
}

// The folders from folder (resolved) up to "/": the user's or root's, and
// writable by nobody else unless root's sticky bit keeps the user's entries.
bool TrustedAbove(std::string folder, uid_t user, OwnFile& file) {
  for (;;) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return Unreadable(file, folder, errno);
    // A link or a file where the resolved path had a folder: it changed meanwhile.
    if (!S_ISDIR(info.st_mode)) return Unreadable(file, folder, ENOTDIR);
    if (info.st_uid != user && info.st_uid != 0)
      return Refuse(file, OwnRefusal::kOtherOwner, folder, info);
    const bool keptByRoot = info.st_uid == 0 && (info.st_mode & S_ISVTX);
    if (OthersMayWrite(info) && !keptByRoot)
      return Refuse(file, OwnRefusal::kOthersMayWrite, folder, info);
    if (folder == "/") return true;
    folder = FolderOf(folder);
  }
}

// The user's own folder itself, resolved.
bool TrustedFolder(const std::string& folder, uid_t user, OwnFile& file) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return Unreadable(file, folder, errno);
  if (!S_ISDIR(info.st_mode)) return Unreadable(file, folder, ENOTDIR);
  return Owned(info, folder, user, file) &&
         (folder == "/" || TrustedAbove(FolderOf(folder), user, file));
}

// What a link in the user's folder ends at, resolved into target: the file
// is reached through that path from then on, so that no link on the way,
// which another user might turn, is followed again.
bool TrustedLink(const std::string& link, const struct stat& info, uid_t user, OwnFile& file,
                 std::string& target) {
  if (info.st_uid != user) return Refuse(file, OwnRefusal::kLinkByOther, link, info);
  target = Resolved(link);
  if (target.empty()) {
    if (errno == ENOENT) return Refuse(file, OwnRefusal::kLinkToNothing, link, info);
    return Unreadable(file, link, errno);
  }
  struct stat end {};
  if (::lstat(target.c_str(), &end) != 0) return Unreadable(file, target, errno);
  return Owned(end, target, user, file) && TrustedAbove(FolderOf(target), user, file);
}

// A folder not made yet: the nearest folder above it that exists.
bool TrustedToMake(const std::string& folder, uid_t user, OwnFile& file, std::string& resolved) {
  std::string missing = NameOf(folder);
  std::string above = FolderOf(folder);
  for (;;) {
    const std::string real = Resolved(above);
    if (!real.empty()) {
      resolved = (real == "/" ? "" : real) + "/" + missing;
      return TrustedAbove(real, user, file);
    }
    if (errno != ENOENT || above == "/") return Unreadable(file, above, errno);
    missing = NameOf(above) + "/" + missing;
    above = FolderOf(above);
  }
}

}  // namespace

std::string ConfigDirectory(const char* xdgConfigHome, const char* home) {
  constexpr const char* kFolder = "/quorva-explorer";
  if (Absolute(xdgConfigHome)) return std::string(xdgConfigHome) + kFolder;
  if (Absolute(home)) return std::string(home) + "/.config" + kFolder;
  return "";
}

std::string ConfigDirectory() {
  return ConfigDirectory(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

OwnFile InspectOwnFile(const std::string& path, uid_t user) {
  OwnFile file;
  std::string folder = Resolved(FolderOf(path));
  if (folder.empty()) {
    if (errno != ENOENT) {
      Unreadable(file, FolderOf(path), errno);
      return file;
    }
    if (!TrustedToMake(FolderOf(path), user, file, folder)) return file;
    file.path = folder + "/" + NameOf(path);
    return file;
  }
  if (!TrustedFolder(folder, user, file)) return file;
  const std::string inside = (folder == "/" ? "" : folder) + "/" + NameOf(path);
  struct stat info {};
  if (::lstat(inside.c_str(), &info) != 0) {
    const int error = errno;
    if (error == ENOENT) {
      file.path = inside;
    } else {
      Unreadable(file, inside, error);
    }
    return file;
  }
  std::string reached = inside;
  const bool trusted = S_ISLNK(info.st_mode) ? TrustedLink(inside, info, user, file, reached)
                                             : Owned(info, inside, user, file);
  if (!trusted) return file;
  file.path = reached;
  file.exists = true;
  return file;
}

int MakeOwnFolders(const std::string& path) {
  for (std::size_t slash = 1; slash != std::string::npos;) {
    slash = path.find('/', slash + 1);
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

}  // namespace quorva::platform
