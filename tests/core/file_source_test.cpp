/*
 * Checks how a folder on disk becomes a sorted list of names, using real files in temporary
 * directories. FileSource filters the folder's files by a pattern and is read back by count and
 * index, which the helpers turn into a vector that can be compared whole. A source keeps its
 * listing while the disk changes, so the tests write their files before building it or call Reread
 * afterwards. The last test covers FileSystemDirectoryReader, which answers whether a folder can
 * be entered and which subfolders it shows.
 */
#include "browser/core/file_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/core/directory_reader.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;

std::vector<std::string> Names(const FileSource& source) {
  std::vector<std::string> names;
  for (int i = 0; i < source.NameCount(); ++i) names.push_back(source.NameAt(i));
  return names;
}

// The source lives only for this call; the names are returned as strings of their own.
std::vector<std::string> Listed(const std::string& dir, const char* pattern) {
  return Names(FileSource(dir, pattern));
}

using Names_ = std::vector<std::string>;

TEST(FileSource, ListsFilesOnlyInCaseInsensitiveOrderWithoutHiddenOnes) {
  TempDir dir;
  for (const char* name : {"b.txt", "A.TXT", "a.txt", "C", ".hidden", "Z.doc"}) dir.Write(name);
  dir.MakeDir("sub.txt");
  // Links are judged by what they lead to: the one to a file is listed, while those to a folder or
  // to nothing are left out.
  std::filesystem::create_symlink(dir / "b.txt", dir / "link.txt");
  std::filesystem::create_symlink(dir / "sub.txt", dir / "dirlink.txt");
  std::filesystem::create_symlink(dir / "missing", dir / "dangling.txt");
  EXPECT_EQ(Listed(dir.path(), "*.*"),
            (Names_{"A.TXT", "a.txt", "b.txt", "C", "link.txt", "Z.doc"}));
}

TEST(FileSource, PatternsIgnoreCaseAsADirectorySearchDoes) {
  TempDir dir;
  for (const char* name : {"a.txt", "B.TXT", "c.log", "d.doc", "e", "f.tar.gz", "g.txt.bak", "h.t"})
    dir.Write(name);
  struct Case {
    const char* pattern;
    Names_ expected;
  };
  // A pattern must cover the whole name, so "*.txt" leaves out g.txt.bak. A final ".*" also
  // accepts a name without a dot, which is why "*.*" and "e.*" both find e. Parts joined by
  // semicolons only widen the choice: c.log comes before d.doc although "*.doc" is written first.
  const Case cases[] = {
      {"*.*", {"a.txt", "B.TXT", "c.log", "d.doc", "e", "f.tar.gz", "g.txt.bak", "h.t"}},
      {"*", {"a.txt", "B.TXT", "c.log", "d.doc", "e", "f.tar.gz", "g.txt.bak", "h.t"}},
      {"*.txt", {"a.txt", "B.TXT"}},
      {"*.TXT;*.LOG", {"a.txt", "B.TXT", "c.log"}},
      {"*.txt;*.doc;*.log", {"a.txt", "B.TXT", "c.log", "d.doc"}},
      {"*.", {"e"}},  // an empty extension: names without a dot
      {"e.*", {"e"}},
      {"?.t", {"h.t"}},
      {"*A*.TXT", {"a.txt"}},
      {"*t*.bak", {"g.txt.bak"}},
      {"*.gz", {"f.tar.gz"}},
      {"*.zip", {}},
      {"", {}},
      {"[a].txt", {}},  // brackets are plain characters here
  };
  // One source serves all the patterns, so names hidden by one must come back for the next, as
  // c.log does after "*.txt".
  FileSource source(dir.path(), "*.*");
  for (const Case& c : cases) {
    source.SetPattern(c.pattern);
    EXPECT_EQ(Names(source), c.expected) << "pattern \"" << c.pattern << "\"";
  }
}

TEST(FileSource, KeepsRawBytesOfANameThatIsNotUtf8) {
  TempDir dir;
  // The second bytes 0x65, 0x58 and 0x67 are also the ASCII letters e, X and g. Ignoring case must
  // therefore not alter the returned name, or it would no longer be that of the file.
  const std::string sjis = "\x83\x65\x83\x58\x83\x67.txt";  // Shift-JIS katakana
  const std::string latin1 = "caf\xe9.TXT";
  dir.Write(sjis);
  dir.Write(latin1);
  dir.Write("\xe3\x81\x82.log");  // UTF-8
  EXPECT_EQ(Listed(dir.path(), "*.txt"), (Names_{latin1, sjis}));
  EXPECT_EQ(Listed(dir.path(), "?.log"), (Names_{"\xe3\x81\x82.log"}));
}

TEST(FileSource, NameAtOutsideTheListingIsEmpty) {
  TempDir dir;
  FileSource empty(dir.path(), "*.*");
  EXPECT_EQ(empty.NameCount(), 0);
  EXPECT_EQ(empty.NameAt(0), "");
  dir.Write("a");
  // A second source is built because the first keeps its empty listing. Index 1 is the first one
  // past the end here.
  FileSource one(dir.path(), "*.*");
  for (int index : {-1, 1, 2, 1000}) EXPECT_EQ(one.NameAt(index), "") << index;
}

TEST(FileSource, MissingOrUnreadableDirectoryListsNothing) {
  TempDir dir;
  FileSource missing(dir / "missing", "*.*");
  EXPECT_EQ(missing.NameCount(), 0);
  FileSource notADirectory(dir.Write("plain.txt"), "*.*");
  EXPECT_EQ(notADirectory.NameCount(), 0);
}

TEST(FileSource, NotifiesOnlyWhenThePatternReallyChanges) {
  TempDir dir;
  FileSource source(dir.path(), "*.*");
  std::vector<std::string> seen;
  // The callback reads the pattern back from the source, so it must already be set when the notice
  // goes out. A change of case alone counts as a change, even though matching ignores case;
  // setting the path does not.
  source.OnPatternChanged([&] { seen.push_back(source.Pattern()); });
  source.SetPattern("*.*");
  source.SetPattern("*.txt");
  source.SetPattern("*.txt");
  source.SetPath(dir.path());
  source.SetPattern("*.TXT");
  EXPECT_EQ(seen, (Names_{"*.txt", "*.TXT"}));
}

TEST(FileSource, SetPathAndRereadListTheDirectoryAnew) {
  TempDir one, two;
  one.Write("a.txt");
  two.Write("b.txt");
  two.Write("c.doc");
  FileSource source(one.path(), "*.txt");
  // The pattern outlives the change of folder, so c.doc stays hidden.
  source.SetPath(two.path());
  EXPECT_EQ(Names(source), (Names_{"b.txt"}));
  two.Write("a.txt");
  EXPECT_EQ(source.NameCount(), 1);  // kept until told the directory changed
  source.Reread();
  EXPECT_EQ(Names(source), (Names_{"a.txt", "b.txt"}));
}

TEST(FileSystemDirectoryReader, EntersListableDirectoriesAndListsVisibleSubdirectories) {
  TempDir dir;
  for (const char* name : {"beta", "Alpha", ".hidden", "alpha", "\xff"}) dir.MakeDir(name);
  dir.Write("file");
  std::filesystem::create_symlink(dir / "beta", dir / "gamma");
  FileSystemDirectoryReader reader;
  EXPECT_TRUE(reader.CanEnter(dir.path()));
  EXPECT_FALSE(reader.CanEnter(dir / "missing"));
  EXPECT_FALSE(reader.CanEnter(dir / "file"));
  // The link to a folder counts as a folder, and the byte 0xff sorts after the letters.
  EXPECT_EQ(reader.Subdirectories(dir.path()), (Names_{"Alpha", "alpha", "beta", "gamma", "\xff"}));
  EXPECT_TRUE(reader.Subdirectories(dir / "missing").empty());
}

}  // namespace
}  // namespace quorva
