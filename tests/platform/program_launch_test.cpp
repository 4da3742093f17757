// Opening paths and starting the companion program, with stand-in programs
// that record the arguments they got.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/launch/opener.h"
#include "platform/launch/program_search.h"
#include "platform/launch/program_starter.h"
#include "tests/support/temp_dir.h"

namespace quorva::platform {
namespace {

// Writes "<itself>.rec": its arguments, each ended by a NUL byte.
constexpr std::string_view kRecorder =
    "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.tmp\"\n"
    "/bin/mv \"$0.tmp\" \"$0.rec\"\n";

// The script names its record after its own path, so copies installed under one name in several
// directories show which of them ran.
std::string InstallRecorder(const testing::TempDir& dir, const std::string& name) {
  const std::string path = dir.Write(name, kRecorder);
  ::chmod(path.c_str(), 0755);
  return path;
}

// The stand-in runs detached; its record shows up once it has run.
std::optional<std::vector<std::string>> WaitForRecord(const std::string& program) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The recorder writes to a .tmp file and renames it, so once the .rec file exists it is
  // complete.
  while (!std::filesystem::exists(program + ".rec")) {
    if (std::chrono::steady_clock::now() > end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream file(program + ".rec", std::ios::binary);
  std::vector<std::string> arguments;
  // Splitting at NUL keeps newlines inside an argument. An empty record gives an empty list, a
  // program that ran without arguments, unlike nullopt, one that left no record in time.
  for (std::string argument; std::getline(file, argument, '\0');) arguments.push_back(argument);
  return arguments;
}

// Replaces PATH for the whole process until the end of the scope. PATH must be set beforehand, as
// its old value is copied into a string.
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& value) : old_(std::getenv("PATH")) {
    ::setenv("PATH", value.c_str(), 1);
  }
  ~ScopedPath() { ::setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

// Changes the working directory of the whole process. Declare it after the TempDir it enters:
// destruction runs in reverse, so the directory is left before it is removed.
class ScopedDirectory {
 public:
  explicit ScopedDirectory(const std::string& path) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~ScopedDirectory() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

// Empty entries, "." and "bin" all depend on the current directory and are dropped; "/bin/" keeps
// its trailing slash.
TEST(ProgramSearch, KeepsOnlyAbsolutePathEntries) {
  EXPECT_EQ(AbsolutePathEntries("/usr/bin::.:bin:/bin/:"),
            (std::vector<std::string>{"/usr/bin", "/bin/"}));
  EXPECT_TRUE(AbsolutePathEntries("").empty());
}

TEST(Opener, HandsThePathOverByteForByte) {
  testing::TempDir bin, here;
  const std::string xdgOpen = InstallRecorder(bin, "xdg-open");
  ScopedPath path(bin.path() + ":/usr/bin:/bin");
  ScopedDirectory cwd(here.path());  // where a shell would have run "touch pwned"
  const std::string names[] = {
      "with space.txt",
      "it's \"quoted\"",
      "#hash%20percent",
      "$(touch pwned)",
      "`touch pwned`",
      "-rf",
      "\xff\xfe not utf-8 \x83\x65",
      "semi;colon|pipe&amp",
      "new\nline",
  };
  for (const std::string& name : names) {
    // Without this the wait would return at once with the record of the previous name.
    std::filesystem::remove(xdgOpen + ".rec");
    const std::string target = "/data/dir/" + name;
    OpenWithDesktop(target);
    EXPECT_EQ(WaitForRecord(xdgOpen), std::vector<std::string>{target}) << name;
    // Detached through an intermediate process that is already reaped.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    // ECHILD means no child is left at all; one still running would have made waitpid return 0.
    EXPECT_EQ(errno, ECHILD);
  }
  EXPECT_FALSE(std::filesystem::exists(here / "pwned"));
}

TEST(Opener, NeverRunsAnOpenerFromTheCurrentDirectory) {
  testing::TempDir here, bin;
  const std::string planted = InstallRecorder(here, "xdg-open");
  const std::string real = InstallRecorder(bin, "xdg-open");
  ScopedDirectory cwd(here.path());
  // The leading empty entry and "." both stand for the current directory in a usual PATH search,
  // so either could lead to the planted copy.
  ScopedPath path(":.:" + bin.path());
  OpenWithDesktop("/x");
  EXPECT_EQ(WaitForRecord(real), std::vector<std::string>{"/x"});
  // Checked after the real one has left its record, so the launch has had time to happen.
  EXPECT_FALSE(std::filesystem::exists(planted + ".rec"));
}

TEST(ProgramStarter, LooksInTheProgramDirectoryThenOnPathNeverHere) {
  testing::TempDir here, programDir, emptyDir, bin;
  const std::string planted = InstallRecorder(here, "QHelp");
  const std::string onPath = InstallRecorder(bin, "QHelp");
  ScopedDirectory cwd(here.path());
  ScopedPath path("::.:relative:" + bin.path());

  // Not beside the program: PATH's absolute entries, not the current directory.
  StartCompanion("QHelp", emptyDir.path() + "/");
  EXPECT_EQ(WaitForRecord(onPath), std::vector<std::string>{});
  EXPECT_FALSE(std::filesystem::exists(planted + ".rec"));

  // Beside the program: that one, before PATH.
  std::filesystem::remove(onPath + ".rec");
  // Installed only now, so the first launch had nothing to find here. All three copies then exist,
  // and the record shows which one was chosen.
  const std::string beside = InstallRecorder(programDir, "QHelp");
  StartCompanion("QHelp", programDir.path() + "/");
  EXPECT_EQ(WaitForRecord(beside), std::vector<std::string>{});
  EXPECT_FALSE(std::filesystem::exists(onPath + ".rec"));
  EXPECT_FALSE(std::filesystem::exists(planted + ".rec"));
}

// Directories usually carry execute permission too, so a test of that permission alone would
// accept sub/QHelp. Both launches must go on to PATH. The program directory is given without a
// trailing slash here, with one in the test above.
TEST(ProgramStarter, PassesOverWhatIsNotAnExecutableFile) {
  testing::TempDir programDir, bin;
  programDir.Write("QHelp", kRecorder);  // not executable
  programDir.MakeDir("sub/QHelp");
  const std::string onPath = InstallRecorder(bin, "QHelp");
  ScopedPath path(bin.path());
  StartCompanion("QHelp", programDir.path());
  StartCompanion("QHelp", programDir.path() + "/sub");  // a directory named QHelp
  EXPECT_TRUE(WaitForRecord(onPath));
  EXPECT_FALSE(std::filesystem::exists(programDir / "QHelp.rec"));
}

}  // namespace
}  // namespace quorva::platform
