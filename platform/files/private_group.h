#pragma once
// Whether a group is a user's private group: the user is its one member, so
// that its right to write a folder or file reaches nobody else. A umask of
// 002 makes every new folder group-writable where users have such groups.

#include <sys/types.h>

#include <string>
#include <vector>

namespace quorva::platform {

// One entry of the user database.
struct Account {
  uid_t uid = 0;
  gid_t group = 0;  // the primary group
  std::string name;
};

// Whether the user belongs to group, by its primary group or as a listed
// member, and nobody else does. A group without members is nobody's: a
// program that runs with it (set-group-id) may write what it may.
bool UserAloneInGroup(uid_t user, gid_t group, const std::vector<std::string>& listed,
                      const std::vector<Account>& accounts);

// The same from the system's user and group databases; false when the group
// or the user is unknown.
bool IsPrivateGroup(gid_t group, uid_t user);

}  // namespace quorva::platform
