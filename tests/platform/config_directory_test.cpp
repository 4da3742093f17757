// The user's own folder for Quorva.dat, from XDG_CONFIG_HOME and HOME.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/config_directory.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

namespace quorva::platform {
namespace {

TEST(ConfigDirectory, FollowsTheXdgRule) {
  // A null stands for an unset variable and must give the same result as an empty one. An empty
  // expected string means that neither variable yields an absolute folder.
  const struct {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/x/conf", "/home/u", "/x/conf/quorva-explorer"},
      {nullptr, "/home/u", "/home/u/.config/quorva-explorer"},
      {"", "/home/u", "/home/u/.config/quorva-explorer"},
      // A relative XDG_CONFIG_HOME is to be ignored; so is a relative HOME.
      {"conf", "/home/u", "/home/u/.config/quorva-explorer"},
      {nullptr, "home", ""},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConfigDirectory(c.xdg, c.home), c.expected)
        << (c.xdg ? c.xdg : "unset") << ", " << (c.home ? c.home : "unset");
}

// The user's configuration folder, its own folder and the file, each the
// user's, nobody else's to write. Root makes them the ordinary user's and
// hands parts to another user or to itself; anyone else runs the cases
// that need no other owner.
struct Surroundings {
  // The members are initialised in the order they are declared, so the folders exist before the
  // file is written into them.
  testing::TempDir t;
  // Root tests on behalf of an ordinary user, so that root's own ownership can be told apart from
  // the user's. Anyone else is the user.
  uid_t user = ::geteuid() == 0 ? testing::kNobody : ::geteuid();
  std::string config = t.MakeDir("config");
  std::string folder = t.MakeDir("config/quorva-explorer");
  std::string file = t.Write("config/quorva-explorer/Quorva.dat");

  // Sets the starting state that each case then alters in one respect. The folder's mode is set
  // outright, so it does not depend on the umask.
  Surroundings() {
    ::chmod(folder.c_str(), 0700);
    for (const std::string& path : {config, folder, file}) Give(path, user);
  }
  // lchown changes a link itself and not what it points to, which the cases about a link's owner
  // depend on. The owner's number is used for the group too. A failed assertion returns from this
  // function only, and the test goes on.
  void Give(const std::string& path, uid_t owner) const {
    ASSERT_EQ(::lchown(path.c_str(), owner, owner), 0) << path;
  }
  // Writes a file with an exact mode and hands it over last. The default of 0644 lets nobody but
  // the owner write, so a case that keeps it tests ownership or the path alone.
  std::string Made(const std::string& name, uid_t owner, mode_t mode = 0644) const {
    const std::string path = t.Write(name);
    ::chmod(path.c_str(), mode);
    Give(path, owner);
    return path;
  }
  std::string Mine(const std::string& name) const {
    const std::string path = t.MakeDir(name);
    ::chmod(path.c_str(), 0700);
    Give(path, user);
    return path;
  }
  // Puts a link in the place of whatever is at the path. The old entry has to go first, since
  // create_symlink fails on an existing name. Replacing a folder also deletes Quorva.dat inside
  // it, which is why such cases expect no existing file. The target need not exist.
  void Link(const std::string& at, const std::string& to, uid_t owner) const {
    std::filesystem::remove_all(at);
    std::filesystem::create_symlink(to, at);
    Give(at, owner);
  }
};

// Neither root nor the user under test. Ownership is set by number, so no account with this one is
// needed.
constexpr uid_t kOther = 4242;

// Each case changes fresh surroundings and then names the refusal and the one path to blame for
// it. The path to blame may be a folder above the file, a link on the way, or the place a link
// leads to.
TEST(OwnFolder, OnlyTheUsersOwnFolderAndFileAreUsed) {
  using R = OwnRefusal;
  const struct {
    const char* name;
    // Set where a case gives something to another owner, which only root can do.
    bool needsRoot;
    std::function<void(Surroundings&)> change;
    R refusal;
    const char* culprit;  // under the test's folder
    // Stays false for refused cases even when the file is on the disk, because a refusal reports
    // nothing about it.
    bool exists = false;
    const char* path = "";      // where it is read and written, when used
    // Excuses writing by the group but not by everyone: 0770 and 0664 pass with it, while 0777 is
    // still refused.
    bool privateGroup = false;  // the groups count as the user's alone
  } cases[] = {
      {"the user's folder and file", false, [](Surroundings&) {}, R::kNone, "", true,
       "config/quorva-explorer/Quorva.dat"},
      {"no file yet", false, [](Surroundings& s) { ::unlink(s.file.c_str()); }, R::kNone, "", false,
       "config/quorva-explorer/Quorva.dat"},
      {"no folders yet", false, [](Surroundings& s) { std::filesystem::remove_all(s.config); },
       R::kNone, "", false, "config/quorva-explorer/Quorva.dat"},
      {"another user's folder", true, [](Surroundings& s) { s.Give(s.folder, kOther); },
       R::kOtherOwner, "config/quorva-explorer"},
      {"root's folder", true, [](Surroundings& s) { s.Give(s.folder, 0); }, R::kOtherOwner,
       "config/quorva-explorer"},
      {"a folder all may write", false, [](Surroundings& s) { ::chmod(s.folder.c_str(), 0777); },
       R::kOthersMayWrite, "config/quorva-explorer"},
      {"a folder its group may write", false,
       [](Surroundings& s) { ::chmod(s.folder.c_str(), 0770); }, R::kOthersMayWrite,
       "config/quorva-explorer"},
      {"a folder only the user's private group may write", false,
       [](Surroundings& s) { ::chmod(s.folder.c_str(), 0770); }, R::kNone, "", true,
       "config/quorva-explorer/Quorva.dat", true},
      {"a file only the user's private group may write", false,
       [](Surroundings& s) { ::chmod(s.file.c_str(), 0664); }, R::kNone, "", true,
       "config/quorva-explorer/Quorva.dat", true},
      {"a folder all may write, though its group is the user's alone", false,
       [](Surroundings& s) { ::chmod(s.folder.c_str(), 0777); }, R::kOthersMayWrite,
       "config/quorva-explorer", false, "", true},
      {"a folder above that all may write", false,
       [](Surroundings& s) { ::chmod(s.config.c_str(), 0777); }, R::kOthersMayWrite, "config"},
      {"a folder above of another user", true, [](Surroundings& s) { s.Give(s.config, kOther); },
       R::kOtherOwner, "config"},
      {"a folder above that root keeps with its sticky bit, as /tmp", true,
       [](Surroundings& s) {
         // The sticky bit stops people from renaming or removing entries they do not own, so a
         // folder that everyone may write to is accepted above the user's own when root holds it.
         s.Give(s.config, 0);
         ::chmod(s.config.c_str(), 01777);
       },
       R::kNone, "", true, "config/quorva-explorer/Quorva.dat"},
      {"the sticky folder of another user above", true,
       [](Surroundings& s) {
         // The mode is the same as in root's case and only the owner differs. The sticky bit does
         // not bind the folder's owner, who could still replace what is inside.
         s.Give(s.config, kOther);
         ::chmod(s.config.c_str(), 01777);
       },
       R::kOtherOwner, "config"},
      {"a file of another user", true, [](Surroundings& s) { s.Give(s.file, kOther); },
       R::kOtherOwner, "config/quorva-explorer/Quorva.dat"},
      {"a file others may write", false, [](Surroundings& s) { ::chmod(s.file.c_str(), 0666); },
       R::kOthersMayWrite, "config/quorva-explorer/Quorva.dat"},
      {"the user's link to a file of theirs", false,
       [](Surroundings& s) { s.Link(s.file, s.Made("config/kept.dat", s.user), s.user); }, R::kNone,
       "", true, "config/kept.dat"},
      {"the user's link to another user's file", true,
       [](Surroundings& s) { s.Link(s.file, s.Made("config/kept.dat", kOther), s.user); },
       R::kOtherOwner, "config/kept.dat"},
      {"the user's link into a folder all may write", false,
       [](Surroundings& s) {
         // The link and the file are both the user's, so the refusal must come from the folder the
         // link leads into.
         const std::string shared = s.t.MakeDir("shared");
         ::chmod(shared.c_str(), 0777);
         s.Link(s.file, s.Made("shared/kept.dat", s.user), s.user);
       },
       R::kOthersMayWrite, "shared"},
      {"a link another user made", true,
       [](Surroundings& s) { s.Link(s.file, s.Made("config/kept.dat", s.user), kOther); },
       R::kLinkByOther, "config/quorva-explorer/Quorva.dat"},
      {"the user's link to nothing", false,
       [](Surroundings& s) { s.Link(s.file, s.t / "nothing.dat", s.user); }, R::kLinkToNothing,
       "config/quorva-explorer/Quorva.dat"},
      {"the folder through the user's own link", false,
       [](Surroundings& s) {
         // The expected path lies in the real folder and not under the link's name, so the link
         // has to be resolved before the file is used.
         const std::string real = s.t.MakeDir("config/real");
         ::chmod(real.c_str(), 0700);
         s.Give(real, s.user);
         s.Link(s.folder, real, s.user);
       },
       R::kNone, "", false, "config/real/Quorva.dat"},
      {"the folder through a link to another user's folder", true,
       [](Surroundings& s) {
         // The link is the user's own, yet the folder it leads to is judged too and takes the
         // blame.
         const std::string theirs = s.t.MakeDir("theirs");
         s.Give(theirs, kOther);
         s.Link(s.folder, theirs, s.user);
       },
       R::kOtherOwner, "theirs"},
      // XDG_CONFIG_HOME as a link in a shared folder that another user
      // turned to one of the user's folders.
      {"the configuration folder through another user's link", true,
       [](Surroundings& s) { s.Link(s.config, s.Mine("documents"), kOther); }, R::kLinkByOther,
       "config"},
      {"the configuration folder through root's link", true,
       [](Surroundings& s) {
         // The link differs from the refused one above in its owner: root's links are followed,
         // another user's are not. Linking removes the old configuration folder with its file, so
         // the new place has no file yet.
         const std::string documents = s.Mine("documents");
         s.Mine("documents/quorva-explorer");
         s.Link(s.config, documents, 0);
       },
       R::kNone, "", false, "documents/quorva-explorer/Quorva.dat"},
      {"the user's link to a file through another user's link above it", true,
       [](Surroundings& s) {
         // The user's link leads through "via", which another user owns, to a file of the user's.
         // Both ends would pass, so this case fails unless links in the middle of a target are
         // checked as well.
         s.Made("config/kept.dat", s.user);
         s.Link(s.t / "via", s.config, kOther);
         s.Link(s.file, s.t / "via/kept.dat", s.user);
       },
       R::kLinkByOther, "via"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Moves on to the next case without ending the test, so an ordinary user still runs the rest
    // of the table.
    if (c.needsRoot && ::geteuid() != 0) continue;  // no other owner to give it to
    Surroundings s;
    c.change(s);
    // The callback answers with the case's flag and ignores its arguments, which keeps the
    // machine's real groups out of the result.
    const OwnFile file =
        InspectOwnFile(s.file, s.user, [&](gid_t, uid_t) { return c.privateGroup; });
    EXPECT_EQ(file.refusal, c.refusal);
    // An accepted file must name no culprit, and a refused one must give no path to use.
    EXPECT_EQ(file.culprit, c.refusal == R::kNone ? "" : s.t / c.culprit);
    EXPECT_EQ(file.exists, c.exists);
    EXPECT_EQ(file.path, c.refusal == R::kNone ? s.t / c.path : "");
  }
}

// A group is the user's alone when the user is its one member, listed or by
// the primary group.
TEST(OwnFolder, APrivateGroupHasTheUserAsItsOneMember) {
  // Each account is a user number, a primary group number and a name. cy and di share primary
  // group 100, so that group is not cy's alone even though its list of members is empty.
  const std::vector<Account> accounts = {
      {1000, 1000, "ann"}, {1001, 1001, "bob"}, {1002, 100, "cy"}, {1003, 100, "di"}};
  const struct {
    const char* name;
    uid_t user;
    gid_t group;
    // The members the group itself lists, by name. They have to be weighed together with the
    // accounts' primary groups, as neither shows every member.
    std::vector<std::string> listed;
    bool alone;
  } cases[] = {
      {"the user's primary group, nobody listed", 1000, 1000, {}, true},
      {"the primary group, listing the user too", 1000, 1000, {"ann"}, true},
      {"the primary group, listing another user", 1000, 1000, {"bob"}, false},
      {"a group that lists the user alone", 1000, 2000, {"ann"}, true},
      {"a group that lists the user and another", 1000, 2000, {"ann", "bob"}, false},
      {"a primary group shared with another user", 1002, 100, {}, false},
      {"a group with no member", 1000, 3000, {}, false},
      {"another user's primary group", 1000, 1001, {}, false},
      {"a user the database does not know", 4242, 4242, {}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UserAloneInGroup(c.user, c.group, c.listed, accounts), c.alone) << c.name;
}

// The result is 0 on success, also when the folders already exist. The missing parents a and b are
// made on the way.
TEST(OwnFolder, FoldersAreMadeForTheUserAlone) {
  testing::TempDir t;
  const std::string folder = t / "a/b/quorva-explorer";
  ASSERT_EQ(MakeOwnFolders(folder), 0);
  EXPECT_EQ(MakeOwnFolders(folder), 0);  // already there
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // A regular file stands where a parent folder is needed, so the call must report failure.
  EXPECT_NE(MakeOwnFolders(t.Write("file") + "/inside"), 0);
}

}  // namespace
}  // namespace quorva::platform
