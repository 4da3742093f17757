// Whose Quorva.dat: beside the program where the user may write it, else the
// user's own copy under the configuration folder, made by the first save.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/core/fakes.h"
#include "tests/defs/loaded.h"
#include "tests/support/ordinary_user.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

const UserExtensions kEdited = {"TXT", "", "LONGER", "d", "e", "f", "g", "h"};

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
  ::chmod((f.root / "config").c_str(), 0777);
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
  const struct {
    const char* name;
    DefinitionsPlaces places;
    bool shippedWritable, ownExists;
    std::string read, write;
  } cases[] = {
      {"per-user install", places, true, false, places.shipped, places.shipped},
      {"per-user install ignores an own copy", places, true, true, places.shipped, places.shipped},
      {"system install before the first save", places, false, false, places.shipped, places.own},
      {"system install after it", places, false, true, places.own, places.own},
      {"no configuration folder", noOwn, false, false, places.shipped, places.shipped},
  };
  for (const auto& c : cases) {
    const DefinitionsFiles files = ChooseDefinitionsFiles(c.places, c.shippedWritable, c.ownExists);
    EXPECT_EQ(files.read, c.read) << c.name;
    EXPECT_EQ(files.write, c.write) << c.name;
  }
}

}  // namespace
}  // namespace quorva
