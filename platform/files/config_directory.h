#pragma once
// The user's own folder for the browser's Quorva.dat, used where the file
// beside the program may not be written (a system-wide install), and
// whether what stands there may be trusted with the user's settings.

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/files/private_group.h"

namespace quorva::platform {

// "$XDG_CONFIG_HOME/quorva-explorer", or "$HOME/.config/quorva-explorer"
// when XDG_CONFIG_HOME is unset or not an absolute path; "" when neither
// gives an absolute path.
std::string ConfigDirectory(const char* xdgConfigHome, const char* home);
std::string ConfigDirectory();  // from the environment

// Why a file in the user's folder is not used.
enum class OwnRefusal {
  kNone,
  kOtherOwner,      // the culprit belongs to another user
  kOthersMayWrite,  // another user may write the culprit
  kLinkByOther,     // the culprit is a link that another user made (not root)
  kLinkToNothing,   // the culprit is a link to nothing
  kUnreadable,      // the culprit cannot be inspected (error)
};

struct OwnFile {
  // Where to read and write it: its folders resolved, and a link followed to
  // the file it ends at (which a save rewrites, the link staying as it is);
  // "" when refused.
  std::string path;
  bool exists = false;  // a file, or the user's own link to one, stands there
  OwnRefusal refusal = OwnRefusal::kNone;
  std::string culprit;  // the folder, file or link refused
  unsigned owner = 0;   // the culprit's owner
  unsigned mode = 0;    // its permission bits
  int error = 0;        // the errno value, for kUnreadable
};

// Whether the group is the user's alone (IsPrivateGroup); tests name their own.
using GroupJudge = std::function<bool(gid_t group, uid_t user)>;

// Whether the file at path (absolute) may hold the user's settings: the
// folder belongs to the user and nobody else may write it; so every folder
// above it, except that those may belong to root, and one of root's with the
// sticky bit (as /tmp) may be writable by all, since nobody else may then
// take away what the user made in it. The file, where it exists, belongs to
// the user and nobody else may write it. A group's right to write counts as
// the user's own where the user is the group's one member. A link, in the
// folders above as for the file itself, is followed only when the user or
// root made it, and the file a link ends at passes the same test in folders
// that do. A folder not made yet is judged by the nearest one above it,
// since it will be made the user's own.
OwnFile InspectOwnFile(const std::string& path, uid_t user,
                       const GroupJudge& privateGroup = IsPrivateGroup);

// Makes the folders of path that are missing, each for the user alone.
// 0, or the errno value of the failure.
int MakeOwnFolders(const std::string& path);

}  // namespace quorva::platform
