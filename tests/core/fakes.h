#pragma once
// Recording stand-ins for the platform services, and a browser built on them.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "browser/core/browser.h"
#include "browser/core/directory_reader.h"
#include "browser/core/services.h"
#include "browser/core/text_previews.h"
#include "browser/defs/definitions_file.h"
#include "tests/support/temp_dir.h"

namespace quorva::testing {

struct FakePlacer : WindowPlacer {
  std::vector<std::string> calls;
  void KeepTopmost() override { calls.push_back("topmost"); }
  void KeepNormal() override { calls.push_back("normal"); }
  void DropForDialog() override { calls.push_back("drop"); }
  // The calls since the last Take().
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

struct FakeImageBox : ImageBox {
  std::vector<std::string> loads;
  void LoadPicture(const std::string& path) override { loads.push_back(path); }
};

struct FakeOpener : Opener {
  std::vector<std::string> opened;
  void Open(const std::string& path) override { opened.push_back(path); }
};

struct FakeHelp : HelpStarter {
  int starts = 0;
  void StartHelp() override { ++starts; }
};

struct FakeDrives : DriveSystem {
  std::vector<Drive> drives{{"/", "/"}};
  std::map<std::string, std::string> kept;  // drive root -> its current directory
  std::string processDirectory = "/";
  // Where the kernel says the current directory stands now; by default it
  // cannot tell.
  std::optional<std::string> currentNow;
  std::vector<std::string> calls;

  std::vector<Drive> ListDrives() override { return drives; }
  std::string CurrentDirectoryOn(const std::string& root) override {
    auto it = kept.find(root);
    return it == kept.end() ? root : it->second;
  }
  bool SetCurrentDrive(const std::string& root) override {
    calls.push_back("drive " + root);
    return true;
  }
  bool SetCurrentDirectory(const std::string& path) override {
    calls.push_back("dir " + path);
    return true;
  }
  std::string ProcessDirectory() override { return processDirectory; }
  std::optional<std::string> CurrentDirectoryNow(const std::string&) override { return currentNow; }
  void DrivesChanged(const std::vector<Drive>&) override { calls.push_back("drives"); }
};

// The real file system, except for directories named unenterable; records
// every directory read. Those named stillReading are being read in the
// background; wake is what their arrival would call.
struct FakeDirectories : DirectoryReader {
  FileSystemDirectoryReader real;
  std::set<std::string> unenterable;
  std::set<std::string> stillReading;
  std::vector<std::string> reads;
  std::function<void()> wake;
  bool StillReading(const std::string& path) override { return stillReading.contains(path); }
  void WakeOnArrival(std::function<void()> line) override { wake = std::move(line); }
  bool CanEnter(const std::string& path) override {
    return !unenterable.contains(path) && real.CanEnter(path);
  }
  DirectoryEntries ReadEntries(const std::string& path) override {
    reads.push_back(path);
    return real.ReadEntries(path);
  }
};

// The previews of the real files, read at once, except those held: their
// reads stay unfinished until released. A release of the read started last
// brings its text as a late arrival would, and wakes the ticks.
struct FakePreviews : TextPreviewReader {
  FileTextPreviews real;
  std::set<std::string> held;
  std::string unfinished;  // the read started last, while held
  std::optional<LinedText> arrived;
  std::function<void()> wake;

  std::optional<LinedText> Read(const std::string& path) override {
    arrived.reset();
    unfinished = held.contains(path) ? path : "";
    if (!unfinished.empty()) return std::nullopt;
    return real.Read(path);
  }
  std::optional<LinedText> TakeLate() override { return std::exchange(arrived, std::nullopt); }
  void WakeOnArrival(std::function<void()> line) override { wake = std::move(line); }
  void Release(const std::string& path) {
    held.erase(path);
    if (path != unfinished) return;
    unfinished.clear();
    arrived = real.Read(path);
    if (wake) wake();
  }
};

inline const UserExtensions kExtensions = {"LZH", "AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG"};

// A program directory holding Quorva.dat, a browsed directory "files", and a
// browser started in it with every service recorded.
class BrowserFixture {
 public:
  explicit BrowserFixture(const UserExtensions& ext = kExtensions) : files(root.MakeDir("files")) {
    SaveDefinitions(root / "Quorva.dat", ext);
    drives.processDirectory = files;
  }

  // Adds n files named f000.txt, f001.txt, ... (or with the given extension).
  void AddFiles(int n, const std::string& ext = "txt") const {
    for (int i = 0; i < n; ++i) {
      std::string name = std::to_string(1000 + i).substr(1);
      root.Write("files/f" + name + "." + ext);
    }
  }

  Browser& Start() { return Start(root.path()); }
  // Starts on n files and runs the first tick.
  Browser& StartOn(int n) {
    AddFiles(n);
    Start();
    Ticks(1);
    return *browser;
  }
  Browser& Start(const std::string& programDirectory) {
    browser = std::make_unique<Browser>(Services{placer, images, opener, help, drives, directories,
                                                 previews, programDirectory,
                                                 root / "config/quorva-explorer"});
    browser->StartUp();
    return *browser;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) browser->RunTick();
  }

  const BrowserState& state() const { return browser->State(); }
  const MainWindowModel& model() const { return browser->Model(); }
  const std::string& Caption(int row) const {
    return model().komoku[static_cast<std::size_t>(row)].caption;
  }

  TempDir root;
  std::string files;
  FakePlacer placer;
  FakeImageBox images;
  FakeOpener opener;
  FakeHelp help;
  FakeDrives drives;
  FakeDirectories directories;
  FakePreviews previews;
  std::unique_ptr<Browser> browser;
};

}  // namespace quorva::testing
