// A save keeps what the user set up around Quorva.dat: links, hard links,
// mode, owner and group, and a folder that the user may not write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "browser/defs/definitions_file.h"
#include "tests/defs/loaded.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

const UserExtensions& kOld = testing::kInitialTexts;
// Differs from kOld in every field, so a partly saved file equals neither set.
const UserExtensions kNew = {"exe", "txt", "zip", "a-much-longer-text", "", "x", "y", "z"};

// Uses lstat, so a link is described itself and not its target. If the call fails the test is
// marked as failed and the zeroed struct is returned.
struct stat Stat(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

std::size_t Entries(const std::string& folder) {
  return std::size_t(std::distance(fs::directory_iterator(folder), {}));
}

// The fixture: dir holds Quorva.dat (or a link named so) and its targets.
struct Surroundings {
  // Must stay declared before path, whose initialiser uses it.
  TempDir dir;
  std::string path = dir / "Quorva.dat";
  ino_t inode = 0;  // of the file that holds the texts, before the save

  // Writes the old texts under dir, making parent folders as needed, and returns the full path.
  // The mode is set after the save, so the umask has no part in it, and the inode is taken last,
  // from the file the coming save will meet.
  std::string File(const std::string& name, mode_t mode = 0644) {
    fs::create_directories(fs::path(dir / name).parent_path());
    SaveDefinitions(dir / name, kOld);
    ::chmod((dir / name).c_str(), mode);
    inode = Stat(dir / name).st_ino;
    return dir / name;
  }
};

// setUp runs before the save and check after it, both with the test's own rights; asOrdinaryUser
// applies to the save alone.
struct SaveCase {
  const char* name;
  bool rootOnly;        // sets up what only root can (another owner or group)
  bool asOrdinaryUser;  // saves without root's rights
  std::function<void(Surroundings&)> setUp;
  std::function<void(Surroundings&)> check;
};

const SaveCase kCases[] = {
    {"relative link", false, false,
     [](Surroundings& s) {
       s.File("real/Quorva.dat");
       fs::create_symlink("real/Quorva.dat", s.path);
     },
     [](Surroundings& s) {
       EXPECT_TRUE(fs::is_symlink(s.path));
       EXPECT_EQ(testing::Loaded(s.dir / "real/Quorva.dat"), kNew);
       EXPECT_EQ(Entries(s.dir / "real"), 1u) << "a temporary was left";
     }},
    {"chain of links into another folder", false, false,
     [](Surroundings& s) {
       s.File("other/target.dat");
       fs::create_symlink(s.dir / "other/target.dat", s.dir / "middle.dat");
       // A relative target is resolved from the folder of the link itself, so this one finds
       // middle.dat beside it.
       fs::create_symlink("middle.dat", s.path);
     },
     [](Surroundings& s) {
       EXPECT_TRUE(fs::is_symlink(s.path));
       EXPECT_TRUE(fs::is_symlink(s.dir / "middle.dat"));
       EXPECT_EQ(testing::Loaded(s.dir / "other/target.dat"), kNew);
     }},
    {"dangling link gets its target made", false, false,
     [](Surroundings& s) {
       fs::create_directory(s.dir / "real");
       fs::create_symlink("real/new.dat", s.path);
     },
     [](Surroundings& s) {
       EXPECT_TRUE(fs::is_symlink(s.path));
       EXPECT_EQ(testing::Loaded(s.dir / "real/new.dat"), kNew);
       // There is no earlier file whose mode could be kept. The umask of 022 set in EachCase turns
       // the usual 0666 of a new file into 0644.
       EXPECT_EQ(Stat(s.dir / "real/new.dat").st_mode & 07777, 0644u);
     }},
    {"hard link", false, false,
     [](Surroundings& s) {
       s.File("Quorva.dat");
       fs::create_hard_link(s.path, s.dir / "other-name.dat");
     },
     [](Surroundings& s) {
       // The same inode means the file was rewritten in place. Renaming a new file over it would
       // leave other-name.dat with the old texts.
       EXPECT_EQ(Stat(s.path).st_ino, s.inode);
       EXPECT_EQ(testing::Loaded(s.dir / "other-name.dat"), kNew);
     }},
    {"private mode", false, false, [](Surroundings& s) { s.File("Quorva.dat", 0600); },
     [](Surroundings& s) { EXPECT_EQ(Stat(s.path).st_mode & 07777, 0600u); }},
    {"group-readable mode", false, false, [](Surroundings& s) { s.File("Quorva.dat", 0640); },
     [](Surroundings& s) { EXPECT_EQ(Stat(s.path).st_mode & 07777, 0640u); }},
    {"another owner and group", true, false,
     [](Surroundings& s) {
       ::chown(s.File("Quorva.dat", 0640).c_str(), testing::kNobody, testing::kNogroup);
     },
     [](Surroundings& s) {
       EXPECT_EQ(Stat(s.path).st_uid, testing::kNobody);
       EXPECT_EQ(Stat(s.path).st_gid, testing::kNogroup);
       EXPECT_EQ(Stat(s.path).st_mode & 07777, 0640u);
     }},
    // The saver may write the file but not give a new one root's name.
    {"owner the saver cannot give", true, true,
     [](Surroundings& s) {
       // Root owns this file, and its mode lets everyone write. The folder is opened up as well,
       // so ownership alone stands in the way of replacing the file, and the unchanged inode shows
       // it was written in place.
       s.File("Quorva.dat", 0666);
       ::chmod(s.dir.path().c_str(), 0777);
     },
     [](Surroundings& s) {
       EXPECT_EQ(Stat(s.path).st_uid, 0u);
       EXPECT_EQ(Stat(s.path).st_ino, s.inode);
     }},
    {"folder the user cannot write", false, true,
     [](Surroundings& s) {
       // The file is writable but its folder is not, so no temporary can be created beside it and
       // the texts have to go into the existing inode.
       s.File("Quorva.dat", 0666);
       ::chmod(s.dir.path().c_str(), 0555);
     },
     [](Surroundings& s) {
       EXPECT_EQ(Stat(s.path).st_ino, s.inode);
       EXPECT_EQ(Entries(s.dir.path()), 1u);
     }},
};

TEST(SaveKeepsSetup, EachCase) {
  ::umask(022);
  for (const SaveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Without root these cases are passed over without a message, so such a run covers less.
    if (c.rootOnly && ::geteuid() != 0) continue;
    Surroundings s;
    c.setUp(s);
    ::chmod(s.dir.path().c_str(), Stat(s.dir.path()).st_mode | 0055);  // nobody may enter
    // The error comes back as text, with an empty string for success, so both ways of saving give
    // the same kind of result and a failure prints its reason.
    const std::string failure = [&]() -> std::string {
      auto save = [&]() -> std::string {
        try {
          SaveDefinitions(s.path, kNew);
          return "";
        } catch (const DefinitionsError& e) {
          return e.what();
        }
      };
      return c.asOrdinaryUser ? testing::AsOrdinaryUser(save) : save();
    }();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(testing::Loaded(s.path), kNew);
    // Runs before the folder's mode is reset below, which makes the folder writable again for the
    // cases that closed it.
    c.check(s);
    ::chmod(s.dir.path().c_str(), 0755);
  }
}

// With 0444 on the file and 0555 on the folder, neither writing in place nor replacing is
// possible. The save has to run as an ordinary user, because root is not held back by these mode
// bits.
TEST(SaveKeepsSetup, AFileNobodyMayWriteInAFolderNobodyMayWriteFailsAndStays) {
  Surroundings s;
  s.File("Quorva.dat", 0444);
  ::chmod(s.dir.path().c_str(), 0555);
  const std::string failure = testing::AsOrdinaryUser([&]() -> std::string {
    try {
      SaveDefinitions(s.path, kNew);
      // Reached only if the save wrongly succeeds; the word contains neither the path nor the
      // reason, so the checks below fail and print it.
      return "saved";
    } catch (const DefinitionsError& e) {
      return e.what();
    }
  });
  ::chmod(s.dir.path().c_str(), 0755);
  EXPECT_NE(failure.find(s.path), std::string::npos) << failure;
  EXPECT_NE(failure.find("Permission denied"), std::string::npos) << failure;
  EXPECT_EQ(testing::Loaded(s.path), kOld);
}

}  // namespace
}  // namespace quorva
