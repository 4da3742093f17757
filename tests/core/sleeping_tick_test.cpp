// The ticks may rest once one changed nothing: long random runs of events
// through a browser that ticks every millisecond and through one that only
// ticks while it is not quiescent must show the same after every tick both
// make.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

// A pretend window manager under the placements: another topmost window may
// come over ours, and keeping topmost lifts ours back, at most once in 40 ms.
struct PacedPlacer : WindowPlacer {
  explicit PacedPlacer(const long& clock) : now(clock) {}
  void KeepTopmost() override {
    topmost = true;
    if (covered && now - lastLift >= 40) {
      covered = false;
      lastLift = now;
    }
  }
  void KeepNormal() override { topmost = false; }
  void DropForDialog() override {
    topmost = false;
    covered = false;
  }
  bool Pending() const override { return topmost && covered; }
  bool operator==(const PacedPlacer& o) const {
    return topmost == o.topmost && covered == o.covered && lastLift == o.lastLift;
  }

  const long& now;  // milliseconds
  bool topmost = false;
  bool covered = false;
  long lastLift = -1000;
};

// One browser over its own fakes and Quorva.dat, browsing a shared folder.
struct Side {
  Side(const long& clock, const std::string& folder) : placer(clock) {
    f.drives.processDirectory = folder;
    // Only folders of the test's own: others change while other tests run.
    f.drives.drives = {{folder, "folder"}, {folder + "/sub", "sub"}};
    browser = std::make_unique<Browser>(Services{placer, f.images, f.opener, f.help, f.drives,
                                                 f.directories, f.previews, f.root.path(), ""});
    browser->StartUp();
  }
  void Tick() {
    browser->RunTick();
    awake = !browser->Quiescent();
  }

  BrowserFixture f;
  PacedPlacer placer;
  std::unique_ptr<Browser> browser;
  bool awake = true;  // an event wakes it, as the window's funnel does
};

void ExpectSameView(const Side& a, const Side& b, long now, unsigned seed) {
  const auto where = ::testing::Message() << "seed " << seed << " at " << now << " ms";
  BrowserState other = b.browser->State();  // each has a Quorva.dat of its own
  other.AppDir = a.browser->State().AppDir;
  other.DefsPath = a.browser->State().DefsPath;
  ASSERT_TRUE(a.browser->State() == other) << where;
  ASSERT_TRUE(a.browser->Model() == b.browser->Model()) << where;
  ASSERT_TRUE(a.placer == b.placer) << where;
  ASSERT_EQ(a.f.images.loads, b.f.images.loads) << where;
  ASSERT_EQ(a.f.opener.opened, b.f.opener.opened) << where;
  ASSERT_EQ(a.f.help.starts, b.f.help.starts) << where;
  ASSERT_EQ(a.f.drives.calls, b.f.drives.calls) << where;
}

class RandomRun {
 public:
  explicit RandomRun(unsigned seed) : seed_(seed), random_(seed) {
    folder_.Write("a.txt", "first text");
    folder_.Write("b.bmp");
    folder_.Write("c.jpg");
    folder_.Write("d.LZH");
    folder_.Write("e.log", "a log");
    for (int i = 0; i < 30; ++i) folder_.Write("n" + std::to_string(100 + i) + ".dat");
    folder_.MakeDir("sub/deeper");
    folder_.Write("sub/x.txt", "inside");
  }

  // Events at random moments; the ticking side ticks every millisecond.
  void Go(long milliseconds) {
    Side ticking(now_, folder_.path());
    Side sleeping(now_, folder_.path());
    int slept = 0;
    for (now_ = 0; now_ < milliseconds; ++now_) {
      if (Chance(6)) {
        const auto& event = events_[Pick(events_.size())];
        Apply(event, ticking, sleeping);
      }
      ticking.Tick();
      if (!sleeping.awake) {
        ++slept;
        continue;
      }
      sleeping.Tick();
      ExpectSameView(ticking, sleeping, now_, seed_);
      if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(slept, milliseconds / 2) << "seed " << seed_ << ": the ticks hardly rested";
  }

 private:
  using Event = std::function<void(Side&)>;

  bool Chance(int percent) { return Pick(100) < static_cast<std::size_t>(percent); }
  std::size_t Pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }
  int Row() { return static_cast<int>(Pick(kRowCount)); }

  // The same event, with the same arguments drawn once, to both sides.
  void Apply(const std::function<Event(RandomRun&, Side&)>& make, Side& a, Side& b) {
    const Event event = make(*this, a);
    event(a);
    event(b);
    b.awake = true;
  }

  // A file created or removed in the shown folder, then the watcher's report.
  Event FolderChanged(Side& a) {
    const std::string dir = a.browser->Model().dir1Path;
    const std::string name = dir + "/w" + std::to_string(Pick(8)) + (Chance(50) ? ".txt" : ".bmp");
    if (Chance(50)) {
      std::ofstream(name) << "new";
    } else {
      std::remove(name.c_str());
    }
    return [](Side& s) { s.browser->DirectoryContentsChanged(); };
  }

  const std::vector<std::function<Event(RandomRun&, Side&)>> events_ = {
      [](RandomRun& r, Side&) -> Event {
        return [row = r.Row()](Side& s) { s.browser->RowClick(row); };
      },
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.browser->PageUp(); }; },
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.browser->PageDown(); }; },
      [](RandomRun& r, Side&) -> Event {
        return [row = static_cast<int>(r.Pick(13))](Side& s) { s.browser->CategoryListClick(row); };
      },
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.browser->CategoryListFocus(); }; },
      [](RandomRun&, Side&) -> Event {
        return [](Side& s) { s.browser->TogglePreview(!s.browser->Model().check1); };
      },
      [](RandomRun&, Side&) -> Event {
        return [](Side& s) { s.browser->ExtendedViewClick(!s.browser->Model().check3); };
      },
      [](RandomRun&, Side&) -> Event {
        return [](Side& s) { s.browser->TopmostBoxClick(!s.browser->Model().check2); };
      },
      [](RandomRun&, Side&) -> Event {
        return [](Side& s) { s.browser->TopmostBoxClick(!s.browser->Model().check2); };
      },
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.browser->DriveSelectorActive(); }; },
      [](RandomRun& r, Side& a) -> Event {
        const auto& drives = a.browser->Model().drives;
        return
            [root = drives[r.Pick(drives.size())].root](Side& s) { s.browser->SelectDrive(root); };
      },
      [](RandomRun& r, Side& a) -> Event {
        const auto& lines = a.browser->Model().dir1Entries;
        std::string path = lines[r.Pick(lines.size())].path;
        if (!path.starts_with(r.folder_.path())) path = r.folder_.path();
        return [path](Side& s) { s.browser->EnterDirectory(path); };
      },
      [](RandomRun& r, Side& a) { return r.FolderChanged(a); },
      [](RandomRun& r, Side& a) { return r.FolderChanged(a); },
      // A drive mounted or unmounted: the mounts now there.
      [](RandomRun& r, Side&) -> Event {
        std::vector<Drive> drives = {{r.folder_.path(), "folder"}};
        if (r.Chance(50)) drives.push_back({r.folder_ / "sub", "sub"});
        if (r.Chance(50)) drives.push_back({r.folder_ / "sub/deeper", "deeper"});
        return [drives](Side& s) { s.browser->MountsChanged(drives); };
      },
      // Another window over ours: the window manager's notification.
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.placer.covered = true; }; },
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.placer.covered = true; }; },
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.browser->OpenSelected(); }; },
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.browser->StartHelp(); }; },
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.browser->OpenVersionDialog(); }; },
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.browser->CloseVersionDialog(); }; },
      [](RandomRun&, Side&) -> Event {
        return [](Side& s) {
          s.browser->SuspendStacking();
          s.browser->LoadDefinitionDialog();
        };
      },
      [](RandomRun& r, Side&) -> Event {
        UserExtensions texts = testing::kExtensions;
        texts[r.Pick(8)] = r.Chance(50) ? "txt" : "bmp";
        return [texts](Side& s) { s.browser->AcceptDefinitions(texts); };
      },
      // The dialog takes in what another browser saved meanwhile.
      [](RandomRun& r, Side&) -> Event {
        UserExtensions texts = testing::kExtensions;
        texts[r.Pick(8)] = r.Chance(50) ? "log" : "jpg";
        return [texts](Side& s) { s.browser->TakeFileDefinitions({"", texts}); };
      },
      [](RandomRun&, Side&) -> Event { return [](Side& s) { s.browser->CancelDefinitions(); }; },
  };

  unsigned seed_;
  std::mt19937 random_;
  testing::TempDir folder_;
  long now_ = 0;
};

TEST(SleepingTick, ShowsWhatTickingEveryMillisecondShows) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    RandomRun(seed).Go(4000);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(SleepingTick, AnUntouchedBrowserComesToRestAndAnEventWakesIt) {
  BrowserFixture f;
  f.AddFiles(30);
  Browser& b = f.Start();
  f.Ticks(1);
  EXPECT_FALSE(b.Quiescent()) << "the first tick fills the page";
  f.Ticks(2);
  EXPECT_TRUE(b.Quiescent());
  b.RowClick(3);
  f.Ticks(1);
  EXPECT_FALSE(b.Quiescent()) << "the click recoloured the rows";
  f.Ticks(1);
  EXPECT_TRUE(b.Quiescent());
}

TEST(SleepingTick, AHeldBackLiftKeepsTheTicksGoing) {
  long now = 0;
  Side side(now, BrowserFixture().files);
  side.browser->TopmostBoxClick(true);
  for (int i = 0; i < 5; ++i) side.Tick();
  ASSERT_FALSE(side.awake);
  side.placer.lastLift = now = 10;
  side.placer.covered = true;
  side.Tick();
  EXPECT_TRUE(side.awake) << "covered, and the lift not yet due";
  for (now = 11; now < 60; ++now) side.Tick();
  EXPECT_FALSE(side.placer.covered);
  EXPECT_FALSE(side.awake);
  // Suspended, the tick places nothing, so nothing is owed.
  side.browser->DriveSelectorActive();
  side.placer.covered = true;
  side.Tick();
  side.Tick();
  EXPECT_FALSE(side.awake);
}

}  // namespace
}  // namespace quorva
