// Whose Quorva.dat: beside the program where the user may write it, else the
// user's own copy under the configuration folder, made by the first save.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/core/fakes.h"
#include "tests/defs/loaded.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

const UserExtensions kEdited = {"TXT", "", "LONGER", "d", "e", "f", "g", "h"};

// Starts the browser; "" once it has started, else why it did not.
std::string Started(BrowserFixture& f) {
  try {
    f.Start();
  } catch (const DefinitionsError& e) {
    return std::string("did not start: ") + e.what();
  }
  return "";
}

TEST(OwnDefinitions, APerUserInstallKeepsTheFileBesideTheProgram) {
  BrowserFixture f;
  f.Start();
  f.browser->AcceptDefinitions(kEdited);
  EXPECT_EQ(testing::Loaded(f.root / "Quorva.dat"), kEdited);
  EXPECT_FALSE(std::filesystem::exists(f.root / "config"));
}

// A system install: the program's folder and its Quorva.dat belong to
// someone else. Run as an ordinary user, since root may write anything.
TEST(OwnDefinitions, ASystemInstallReadsAndWritesTheUsersOwnCopy) {
  BrowserFixture f;
  const std::string shipped = f.root / "Quorva.dat";
  const std::string own = f.root / "config/quorva-explorer/Quorva.dat";
  const std::string before = testing::FileBytes(shipped);
  ::chmod(shipped.c_str(), 0444);
  ::chmod(f.root.path().c_str(), 0755);
  std::filesystem::create_directory(f.root / "config");
  ::chmod((f.root / "config").c_str(), 0755);
  if (::geteuid() == 0) ::chown((f.root / "config").c_str(), testing::kNobody, testing::kNogroup);
  ::chmod((f.root / "files").c_str(), 0755);
  ::chmod(f.root.path().c_str(), 0555);
  const std::string failure = testing::AsOrdinaryUser([&]() -> std::string {
    try {
      f.Start();
      if (f.state().UserExt != testing::kExtensions) return "did not read the shipped file";
      f.browser->AcceptDefinitions(kEdited);
      if (f.browser->LoadDefinitionDialog() != kEdited)
        return "the dialog did not read the own copy";
      f.Start();
      if (f.state().UserExt != kEdited) return "a new start did not read the own copy";
    } catch (const DefinitionsError& e) {
      return e.what();
    }
    // A broken own copy ends the browser, naming that file.
    std::ofstream(own, std::ios::binary) << "\"a\",\"b\"\r\n";
    try {
      f.Start();
      return "started with a broken own copy";
    } catch (const DefinitionsError& e) {
      if (std::string(e.what()).find(own) == std::string::npos) return e.what();
    }
    SaveDefinitions(own, kEdited);
    return "";
  });
  ::chmod(f.root.path().c_str(), 0755);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(testing::FileBytes(shipped), before);
  EXPECT_EQ(testing::Loaded(own), kEdited);
  struct stat info {};
  ASSERT_EQ(::stat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(OwnDefinitions, TheRuleOfWhichFileIsReadAndWritten) {
  const DefinitionsPlaces places{"/usr/lib/q/Quorva.dat", "/home/u/.config/q/Quorva.dat"};
  const DefinitionsPlaces noOwn{places.shipped, ""};
  const OwnDefinitions missing{places.own, false, ""}, present{places.own, true, ""};
  const OwnDefinitions refused{"", false, "not the user's folder. "};
  const struct {
    const char* name;
    DefinitionsPlaces places;
    bool shippedWritable;
    OwnDefinitions own;
    std::string read, write;
    const char* says = "";  // in the save's refusal
  } cases[] = {
      {"per-user install", places, true, missing, places.shipped, places.shipped},
      {"per-user install ignores an own copy", places, true, present, places.shipped,
       places.shipped},
      {"system install before the first save", places, false, missing, places.shipped, places.own},
      {"system install after it", places, false, present, places.own, places.own},
      {"no configuration folder", noOwn, false, {}, places.shipped, "", "HOME"},
      {"a folder not the user's own", places, false, refused, places.shipped, "",
       "not the user's folder. "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DefinitionsFiles files = ChooseDefinitionsFiles(c.places, c.shippedWritable, c.own);
    EXPECT_EQ(files.read, c.read);
    EXPECT_EQ(files.write, c.write);
    EXPECT_EQ(files.refusal.empty(), c.write != "") << files.refusal;
    EXPECT_NE(files.refusal.find(c.says), std::string::npos) << files.refusal;
    if (!c.write.empty()) continue;
    EXPECT_NE(files.refusal.find(c.places.own.empty() ? c.places.shipped : c.places.own),
              std::string::npos)
        << files.refusal;
    EXPECT_EQ(files.ownRefusal, c.own.refusal);
  }
}

// /usr holds the system's files, which an upgrade puts back: a program file
// that is, or links to, one there is never written, also by root, who may
// write it; the user's own file is, and a link of the user's own into /usr
// is refused.
TEST(OwnDefinitions, NothingUnderUsrIsWritten) {
  testing::TempDir t;
  const std::string system = "/usr/share/common-licenses/GPL-3";
  ASSERT_TRUE(std::filesystem::exists(system));
  const std::string shipped = t / "Quorva.dat";
  std::filesystem::create_symlink(system, shipped);
  const std::string folder = t.MakeDir("config/quorva-explorer");
  ::chmod(folder.c_str(), 0700);
  ::chmod((t / "config").c_str(), 0700);
  const DefinitionsPlaces places{shipped, folder + "/Quorva.dat"};
  DefinitionsFiles files = LocateDefinitions(places);
  EXPECT_EQ(files.read, shipped);
  EXPECT_EQ(files.write, places.own);
  EXPECT_EQ(LocateDefinitions({"/usr/lib/quorva-explorer/Quorva.dat", places.own}).write,
            places.own);

  if (::geteuid() != 0) GTEST_SKIP() << "only root's own link may end in /usr";
  std::filesystem::create_symlink(system, places.own);
  files = LocateDefinitions(places);
  EXPECT_EQ(files.write, "");
  EXPECT_NE(files.refusal.find(system + "」は /usr の下"), std::string::npos) << files.refusal;
}

// Another user made the folder in a shared configuration folder, writable
// by all, and planted Quorva.dat there as a link into the user's home: to a
// file yet to be made, or to one that holds no definitions. The browser
// starts on the shipped file, and OK writes nothing, saying which folder it
// refused and why.
TEST(OwnDefinitions, AFolderAnotherUserMadeIsNeverReadNorWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's folder needs root to make";
  for (const bool toExisting : {false, true}) {
    SCOPED_TRACE(toExisting ? "a link to an ordinary file" : "a link to a file yet to be made");
    BrowserFixture f;
    ::chmod((f.root / "Quorva.dat").c_str(), 0444);
    const std::string home = f.root.MakeDir("home");
    ::chown(home.c_str(), testing::kNobody, testing::kNogroup);
    const std::string victim = home + "/.profile";
    if (toExisting) {
      std::ofstream(victim) << "export PATH\n";
      ::chown(victim.c_str(), testing::kNobody, testing::kNogroup);
    }
    const std::string planted = f.root.MakeDir("config/quorva-explorer");
    ::chmod(planted.c_str(), 0777);
    std::filesystem::create_symlink(victim, planted + "/Quorva.dat");
    ::chmod(f.root.path().c_str(), 0755);
    const std::string failure = testing::AsOrdinaryUser([&]() -> std::string {
      if (const std::string failed = Started(f); !failed.empty()) return failed;
      if (f.state().UserExt != testing::kExtensions) return "did not read the shipped file";
      try {
        f.browser->AcceptDefinitions(kEdited);
        return "OK saved";
      } catch (const DefinitionsError& e) {
        const std::string message = e.what();
        if (message.find(planted) == std::string::npos)
          return "the folder is not named: " + message;
        if (message.find("uid 0") == std::string::npos) return "no reason given: " + message;
      }
      return "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(std::filesystem::exists(victim) ? testing::FileBytes(victim) : "none",
              toExisting ? "export PATH\n" : "none");
  }
}

// XDG_CONFIG_HOME names a link in a shared folder that another user turned
// to the user's Documents: the browser starts on the shipped file, says
// once which link it passed over, and OK writes nothing there.
TEST(OwnDefinitions, ALinkAnotherUserPlantedAboveIsNeverFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's link needs root to make";
  BrowserFixture f;
  ::chmod((f.root / "Quorva.dat").c_str(), 0444);
  const std::string documents = f.root.MakeDir("home/Documents");
  for (const std::string& folder : {f.root / "home", documents})
    ::chown(folder.c_str(), testing::kNobody, testing::kNogroup);
  const std::string planted = f.root / "config";
  std::filesystem::create_symlink(documents, planted);
  ASSERT_EQ(::lchown(planted.c_str(), 4242, 4242), 0);
  ::chmod(f.root.path().c_str(), 0755);
  const std::string failure = testing::AsOrdinaryUser([&]() -> std::string {
    if (const std::string failed = Started(f); !failed.empty()) return failed;
    const BrowserState& state = f.state();
    const std::string notice = DefinitionsNotice({state.DefsPath, state.OwnDefsPath});
    if (notice.find("「" + planted + "」は別のユーザー (uid 4242)が作ったリンク") ==
        std::string::npos)
      return "the start does not name the link: " + notice;
    try {
      f.browser->AcceptDefinitions(kEdited);
      return "OK saved";
    } catch (const DefinitionsError& e) {
      if (std::string(e.what()).find(planted) == std::string::npos) return e.what();
    }
    return "";
  });
  EXPECT_EQ(failure, "");
  EXPECT_FALSE(std::filesystem::exists(documents + "/quorva-explorer"));
}

}  // namespace
}  // namespace quorva
