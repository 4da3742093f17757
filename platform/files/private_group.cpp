/*
 * Decides whether a group has one user as its sole member by joining two databases. The group
 * entry gives the names it lists, but not those who have it as primary group, so every account is
 * scanned too. The decision itself works only on the lists passed in.
 */
#include "platform/files/private_group.h"

#include <grp.h>
#include <pwd.h>

#include <algorithm>

namespace quorva::platform {
namespace {

// Every account, as the user database enumerates them.
std::vector<Account> Accounts() {
  std::vector<Account> accounts;
  ::setpwent();
  // The next getpwent may overwrite the entry, so its name is copied into the Account.
  while (const struct passwd* entry = ::getpwent())
    accounts.push_back({entry->pw_uid, entry->pw_gid, entry->pw_name});
  ::endpwent();
  return accounts;
}

// The names the group entry lists, or nothing when there is no such group.
bool ListedMembers(gid_t group, std::vector<std::string>& listed) {
  const struct group* entry = ::getgrgid(group);
  if (entry == nullptr) return false;
  for (char* const* name = entry->gr_mem; *name != nullptr; ++name) listed.emplace_back(*name);
  return true;
}

}  // namespace

bool UserAloneInGroup(uid_t user, gid_t group, const std::vector<std::string>& listed,
                      const std::vector<Account>& accounts) {
  const auto own = std::find_if(accounts.begin(), accounts.end(),
                                [user](const Account& a) { return a.uid == user; });
  if (own == accounts.end()) return false;
  const bool othersListed = std::any_of(listed.begin(), listed.end(),
                                        [&](const std::string& name) { return name != own->name; });
  const bool othersPrimary = std::any_of(accounts.begin(), accounts.end(), [&](const Account& a) {
    return a.group == group && a.uid != user;
  });
  // Matters when nobody else was found: a non-empty list then holds only the user's name. With
  // primary group 100, group 1000 and an empty list, this is false.
  const bool member = own->group == group || !listed.empty();
  return member && !othersListed && !othersPrimary;
}

bool IsPrivateGroup(gid_t group, uid_t user) {
  std::vector<std::string> listed;
  // The && fills listed before it is read, and skips the account scan for an unknown group.
  return ListedMembers(group, listed) && UserAloneInGroup(user, group, listed, Accounts());
}

}  // namespace quorva::platform
