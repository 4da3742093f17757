// Both directory readers, the portable one and the one the program lists
// with, on the same directory of every kind of entry.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/core/directory_reader.h"
#include "browser/ui/posix_directories.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

// Directory order is up to the file system, so the tests sort before comparing. Strings compare by
// unsigned bytes, which puts "\x83\x65" after "sub".
Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

template <typename Reader>
class DirectoryReaderTest : public ::testing::Test {
 protected:
  Reader reader;
  TempDir temp;
};

// Waits for every listing, as a loaded machine may take longer than the
// window would wait.
struct PatientPosixDirectories : ui::PosixDirectories {
  PatientPosixDirectories() : PosixDirectories(std::chrono::seconds(30)) {}
};

using Readers = ::testing::Types<FileSystemDirectoryReader, PatientPosixDirectories>;
TYPED_TEST_SUITE(DirectoryReaderTest, Readers);

// Links are listed under their own names but sorted by what they point to. Hidden names, the
// dangling link, the link to itself and the pipe must appear in neither list.
TYPED_TEST(DirectoryReaderTest, SortsEntriesIntoFilesAndSubdirectoriesFollowingLinks) {
  const TempDir& dir = this->temp;
  dir.Write("plain.txt");
  dir.Write("caf\xe9.txt");  // not UTF-8
  dir.Write(".hidden");
  dir.MakeDir("sub");
  dir.MakeDir("\x83\x65");  // a Shift-JIS pair
  dir.MakeDir(".git");
  fs::create_symlink(dir / "plain.txt", dir / "file-link");
  fs::create_symlink(dir / "sub", dir / "dir-link");
  fs::create_symlink(dir / "missing", dir / "dangling");
  fs::create_symlink(dir / "loop", dir / "loop");
  // Asserted because without the pipe the test would still pass and show nothing about pipes.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);

  DirectoryEntries entries = this->reader.ReadEntries(dir.path());
  EXPECT_EQ(Sorted(entries.files), (Names{"caf\xe9.txt", "file-link", "plain.txt"}));
  EXPECT_EQ(Sorted(entries.subdirectories), (Names{"dir-link", "sub", "\x83\x65"}));
}

TYPED_TEST(DirectoryReaderTest, EntersOnlyWhatCanBeListed) {
  const TempDir& dir = this->temp;
  dir.Write("file");
  fs::create_symlink(dir.path(), dir / "link");
  struct Case {
    std::string path;
    bool enters;
  };
  const Case cases[] = {
      {dir.path(), true}, {dir / "link", true}, {dir / "missing", false}, {dir / "file", false}};
  // A link to a directory can be entered like the directory itself; a missing name and a plain
  // file cannot.
  for (const Case& c : cases) EXPECT_EQ(this->reader.CanEnter(c.path), c.enters) << c.path;
}

TYPED_TEST(DirectoryReaderTest, ReadsNothingFromWhatIsNotADirectory) {
  const TempDir& dir = this->temp;
  // Missing, plain file and empty path all give two empty lists rather than an exception.
  for (const std::string& path : {dir / "missing", dir.Write("file"), std::string()}) {
    DirectoryEntries entries = this->reader.ReadEntries(path);
    EXPECT_TRUE(entries.files.empty() && entries.subdirectories.empty()) << path;
  }
}

// What was read ahead serves only the next read, and only of its own path:
// anything later sees the directory as it is then.
TEST(PosixDirectoryReader, ReadAheadServesOnlyTheNextReadOfItsPath) {
  TempDir one, two;
  one.Write("a");
  two.Write("b");
  PatientPosixDirectories reader;
  reader.ReadAhead(one.path());
  EXPECT_EQ(reader.ReadEntries(one.path()).files, Names{"a"});
  one.Write("c");
  EXPECT_EQ(Sorted(reader.ReadEntries(one.path()).files), (Names{"a", "c"}));

  reader.ReadAhead(one.path());
  EXPECT_EQ(reader.ReadEntries(two.path()).files, Names{"b"});
  one.Write("d");
  EXPECT_EQ(Sorted(reader.ReadEntries(one.path()).files), (Names{"a", "c", "d"}));
}

}  // namespace
}  // namespace quorva
