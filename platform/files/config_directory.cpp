#include "platform/files/config_directory.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/files/file_saving.h"
#include "platform/files/path_parts.h"

namespace quorva::platform {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows in one path

bool Absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

std::string Joined(const std::string& folder, const std::string& name) {
  std::string path = folder;
  if (!path.ends_with('/')) path += '/';
  return path += name;
}

// Who the judgement is for, and which groups count as theirs alone.
struct Judge {
  uid_t user;
  const GroupJudge& privateGroup;

  bool OthersMayWrite(const struct stat& info) const {
    if (info.st_mode & S_IWOTH) return true;
    return (info.st_mode & S_IWGRP) && !privateGroup(info.st_gid, user);
  }
  bool MayMakeLinks(const struct stat& info) const {
    return info.st_uid == user || info.st_uid == 0;
  }
};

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
bool Owned(const struct stat& info, const std::string& path, const Judge& judge, OwnFile& file) {
  if (info.st_uid != judge.user) return Refuse(file, OwnRefusal::kOtherOwner, path, info);
  if (judge.OthersMayWrite(info)) return Refuse(file, OwnRefusal::kOthersMayWrite, path, info);
  return true;
}

// A path as it stands: the part that exists, every link in it followed, and
// the names after it that do not exist yet.
struct Walked {
  std::string real = "/";
  std::vector<std::string> missing;
};

// Walks path one name at a time, as the kernel would, but follows a link
// only where the user or root made it: another user's link, even in a folder
// above, could send the user's settings anywhere the user may write.
bool Walk(const std::string& path, const Judge& judge, OwnFile& file, Walked& walked) {
  walked = Walked{};
  std::vector<std::string> ahead;  // the names still to walk, the next one last
  const auto push = [&ahead](const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t slash = std::min(text.find('/', at), text.size());
      names.push_back(text.substr(at, slash - at));
      at = slash + 1;
    }
    ahead.insert(ahead.end(), names.rbegin(), names.rend());
  };
  push(path);
  for (int links = 0; !ahead.empty();) {
    const std::string name = std::move(ahead.back());
    ahead.pop_back();
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!walked.missing.empty()) {
        walked.missing.pop_back();
      } else {
        walked.real = FolderOf(walked.real);
      }
      continue;
    }
    if (!walked.missing.empty()) {
      walked.missing.push_back(name);
      continue;
    }
    const std::string next = Joined(walked.real, name);
    struct stat info {};
    if (::lstat(next.c_str(), &info) != 0) {
      if (errno != ENOENT) return Unreadable(file, next, errno);
      walked.missing.push_back(name);
    } else if (!S_ISLNK(info.st_mode)) {
      walked.real = next;
    } else {
      if (!judge.MayMakeLinks(info)) return Refuse(file, OwnRefusal::kLinkByOther, next, info);
      if (++links > kMaxLinks) return Unreadable(file, next, ELOOP);
      std::string text;
      if (const int error = ReadLink(next, text)) return Unreadable(file, next, error);
      if (text.starts_with('/')) walked.real.erase(1);  // back to the root
      push(text);
    }
  }
  return true;
}

// The folders from folder (walked) up to "/": the user's or root's, and
// writable by nobody else unless root's sticky bit keeps the user's entries.
bool TrustedAbove(std::string folder, const Judge& judge, OwnFile& file) {
  for (;;) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return Unreadable(file, folder, errno);
    // A link or a file where the walk found a folder: it changed meanwhile.
    if (!S_ISDIR(info.st_mode)) return Unreadable(file, folder, ENOTDIR);
    if (info.st_uid != judge.user && info.st_uid != 0)
      return Refuse(file, OwnRefusal::kOtherOwner, folder, info);
    const bool keptByRoot = info.st_uid == 0 && (info.st_mode & S_ISVTX);
    if (judge.OthersMayWrite(info) && !keptByRoot)
      return Refuse(file, OwnRefusal::kOthersMayWrite, folder, info);
    if (folder == "/") return true;
    folder = FolderOf(folder);
  }
}

// The user's own folder itself, walked.
bool TrustedFolder(const std::string& folder, const Judge& judge, OwnFile& file) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return Unreadable(file, folder, errno);
  if (!S_ISDIR(info.st_mode)) return Unreadable(file, folder, ENOTDIR);
  return Owned(info, folder, judge, file) &&
         (folder == "/" || TrustedAbove(FolderOf(folder), judge, file));
}

// What a link in the user's folder ends at, walked into target: the file is
// reached through that path from then on, so that no link on the way, which
// another user might turn, is followed again.
bool TrustedLink(const std::string& link, const struct stat& info, const Judge& judge,
                 OwnFile& file, std::string& target) {
  Walked end;
  if (!Walk(link, judge, file, end)) return false;
  if (!end.missing.empty()) return Refuse(file, OwnRefusal::kLinkToNothing, link, info);
  target = end.real;
  struct stat reached {};
  if (::lstat(target.c_str(), &reached) != 0) return Unreadable(file, target, errno);
  return Owned(reached, target, judge, file) && TrustedAbove(FolderOf(target), judge, file);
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

OwnFile InspectOwnFile(const std::string& path, uid_t user, const GroupJudge& privateGroup) {
  const Judge judge{user, privateGroup};
  OwnFile file;
  Walked folder;
  if (!Walk(FolderOf(path), judge, file, folder)) return file;
  if (!folder.missing.empty()) {
    // Judged by the nearest folder that exists, since the rest will be made
    // the user's own.
    if (!TrustedAbove(folder.real, judge, file)) return file;
    std::string made = folder.real;
    for (const std::string& name : folder.missing) made = Joined(made, name);
    file.path = Joined(made, NameOf(path));
    return file;
  }
  if (!TrustedFolder(folder.real, judge, file)) return file;
  const std::string inside = Joined(folder.real, NameOf(path));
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
  const bool trusted = S_ISLNK(info.st_mode) ? TrustedLink(inside, info, judge, file, reached)
                                             : Owned(info, inside, judge, file);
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
