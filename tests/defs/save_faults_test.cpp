// Saving Quorva.dat under faults: a save killed at any moment, a full disk
// and a read-only file system all leave the old eight texts or the new ones,
// never a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "browser/defs/definitions_file.h"
#include "tests/defs/loaded.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;

const UserExtensions& kOld = testing::kInitialTexts;
const UserExtensions kNew = {"exe", "txt", "zip", "a-much-longer-text", "", "x", "y", "z"};

// Also through a link, whose target is replaced in its own folder.
TEST(SaveFaults, AKilledSaveLeavesTheOldOrTheNewTexts) {
  TempDir dir;
  const std::string plain = dir / "Quorva.dat";
  const std::string link = dir / "link.dat";
  SaveDefinitions(plain, kOld);
  std::filesystem::create_symlink("Quorva.dat", link);
  std::mt19937 random(20261220);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  for (const std::string& path : {plain, link}) {
    for (int round = 0; round < 150; ++round) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        for (bool flip = false;; flip = !flip) SaveDefinitions(path, flip ? kOld : kNew);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      const UserExtensions now = testing::Loaded(path);
      ASSERT_TRUE(now == kOld || now == kNew) << path << " round " << round << ": damaged file";
    }
  }
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// A small file system of our own, so that it can be filled or made read-only.
class SmallFileSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
    if (mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here";
    mounted_ = true;
    SaveDefinitions(path_, kOld);
  }
  void TearDown() override {
    if (mounted_) umount(dir_.path().c_str());
  }
  void ExpectSaveFails(const char* reason) {
    try {
      SaveDefinitions(path_, kNew);
      ADD_FAILURE() << "the save reported success";
    } catch (const DefinitionsError& e) {
      EXPECT_NE(std::string(e.what()).find(path_), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(testing::Loaded(path_), kOld);
  }

  TempDir dir_;
  std::string path_ = dir_ / "Quorva.dat";
  bool mounted_ = false;
};

TEST_F(SmallFileSystem, AFullDiskKeepsTheOldFile) {
  std::ofstream filler(dir_ / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
  }
  ExpectSaveFails("No space left");
}

TEST_F(SmallFileSystem, AReadOnlyFileSystemKeepsTheOldFile) {
  ASSERT_EQ(mount("tmpfs", dir_.path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
  ExpectSaveFails("Read-only");
}

}  // namespace
}  // namespace quorva
