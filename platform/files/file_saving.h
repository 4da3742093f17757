#pragma once
// Writing a file so that what the user set up around it stays: a link stays a
// link, mode, owner, group and hard links stay. Plain C++ and POSIX, no Qt.

#include <string>
#include <string_view>

namespace quorva::platform {

// The file a save writes, and what it must keep of it.
struct SaveTarget {
  std::string path;  // the named file, or the final target of a link to it
  bool exists = false;
  bool regular = false;
  unsigned mode = 0;  // permission bits, of a file that exists
  unsigned owner = 0;
  unsigned group = 0;
  unsigned long links = 0;
  bool folderWritable = false;  // the target's folder takes a new file
};

// Whether the user may write path, or make it in its folder where it is
// missing.
bool MayWrite(const std::string& path);

// The text of the link at path. 0, or the errno value of the failure.
int ReadLink(const std::string& path, std::string& text);

// Whether a save to path, its links followed, would write under /usr: that
// holds what the system's packages put there, and an upgrade puts it back.
bool WritesUnderUsr(const std::string& path);

// Follows links from path to the file they end at (which need not exist).
// 0, or the errno value of the failure.
int InspectSaveTarget(const std::string& path, SaveTarget& target);

// Writes bytes to a new file in the target's folder, gives it the target's
// mode, owner and group, and renames it over the target: a reader, or a kill
// at any moment, sees the old content or the new, never a mix. A new file
// is made 0644 (less what the umask takes). 0, or the errno value of the
// failure, with the target untouched; EPERM when the owner, group or folder
// does not let the file be replaced by another one.
int ReplaceFile(const SaveTarget& target, std::string_view bytes);

// Writes bytes over the existing regular file at path, in one write from its
// start, cuts it there and flushes it to the disk. 0, or the errno value (or
// kNotRegularFile) of the failure.
int RewriteInPlace(const std::string& path, std::string_view bytes);

}  // namespace quorva::platform
