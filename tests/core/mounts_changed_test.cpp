// Drives mounted and unmounted while the browser runs: the selector's list
// follows, and the page moves only when the file system under it changed.
#include <gtest/gtest.h>

#include <functional>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;
using Calls = std::vector<std::string>;

// A browser on root/files, which holds thirty files, on its second page with
// row 4 highlighted. Places are named "files" and "root", or are paths.
struct Mounts {
  explicit Mounts(const std::vector<std::string>& drives) {
    // The drives are in place before Start, so the browser begins with them. The records are
    // cleared at the end, leaving only what a test itself causes.
    f.AddFiles(30);
    f.drives.drives = Drives(drives);
    f.Start();
    f.browser->PageDown();
    f.browser->RowClick(4);
    f.Ticks(1);
    f.drives.calls.clear();
    f.directories.reads.clear();
  }
  // The temporary paths are known only at run time, so the tables use these two short names for
  // them.
  std::string Path(const std::string& place) const {
    return place == "files" ? f.files : place == "root" ? f.root.path() : place;
  }
  std::vector<Drive> Drives(const std::vector<std::string>& places) const {
    std::vector<Drive> drives;
    for (const std::string& place : places) drives.push_back({Path(place), place});
    return drives;
  }
  BrowserFixture f;
};

TEST(MountsChanged, TheListFollowsAndThePageMovesOnlyWhenItsFileSystemChanged) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::function<void(Mounts&)> meanwhile;
    std::vector<std::string> after;
    std::string shown, drive1;
    bool pageKept;
  };
  const auto nothing = [](Mounts&) {};
  // The drive shown is the deepest one that contains the shown folder: "files" before "/", and
  // "root" once it is mounted between them. When that drive changes, the page is read anew even if
  // the folder's path stays the same. If the folder can no longer be entered, its parent is shown
  // instead. In the last case the page never left "files", so losing the chosen drive only sets
  // the selector back.
  const Case cases[] = {
      {"another drive mounted",
       {"/", "files"},
       nothing,
       {"/", "files", "/media/usb"},
       "files",
       "files",
       true},
      {"another drive unmounted",
       {"/", "files", "/media/usb"},
       nothing,
       {"/", "files"},
       "files",
       "files",
       true},
      {"the shown drive unmounted, a folder beneath",
       {"/", "files"},
       nothing,
       {"/"},
       "files",
       "/",
       false},
      {"the shown drive unmounted, nothing beneath",
       {"/", "files"},
       [](Mounts& m) { m.f.directories.unenterable.insert(m.f.files); },
       {"/"},
       "root",
       "/",
       false},
      {"a drive mounted over the shown folder's parent",
       {"/"},
       nothing,
       {"/", "root"},
       "files",
       "root",
       false},
      {"a chosen drive that could not be entered unmounted",
       {"/", "files", "/media/empty"},
       [](Mounts& m) {
         m.f.directories.unenterable.insert("/media/empty");
         m.f.browser->SelectDrive("/media/empty");
         // Whatever the failed selection recorded must not count as the work of MountsChanged.
         m.f.drives.calls.clear();
       },
       {"/", "files"},
       "files",
       "files",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mounts m(c.before);
    BrowserFixture& f = m.f;
    c.meanwhile(m);
    f.Ticks(1);
    // This is a copy, taken at top 10 and row 4, to compare with the state after the change.
    const BrowserState before = f.state();
    f.browser->MountsChanged(m.Drives(c.after));
    EXPECT_EQ(f.model().drives, m.Drives(c.after));
    EXPECT_EQ(f.model().drive1, m.Path(c.drive1));
    EXPECT_EQ(f.model().dir1Path, m.Path(c.shown));
    const std::string shown = m.Path(c.shown);
    // A kept page costs one look at the drives and no read of a folder. A moved page is read
    // exactly once, and only in the folder finally shown.
    EXPECT_EQ(f.drives.calls, c.pageKept ? Calls{"drives"} : (Calls{"drives", "dir " + shown}));
    EXPECT_EQ(f.directories.reads, c.pageKept ? Calls{} : Calls{shown});
    f.Ticks(1);
    EXPECT_EQ(f.state().TopIndex, c.pageKept ? before.TopIndex : 0);
    EXPECT_EQ(f.state().HighlightRow, c.pageKept ? before.HighlightRow : 0);
  }
}

TEST(MountsChanged, TheSameDrivesChangeNothing) {
  Mounts m({"/", "files"});
  const auto revision = m.f.model().dir1Revision;
  m.f.browser->MountsChanged(m.Drives({"/", "files"}));
  // An equal list ends the work early: not even the "drives" call is made, which a changed list
  // causes even when the page is kept.
  EXPECT_TRUE(m.f.drives.calls.empty());
  EXPECT_TRUE(m.f.directories.reads.empty());
  EXPECT_EQ(m.f.model().dir1Revision, revision);
  EXPECT_FALSE(m.f.state().NeedsRedraw);
}

}  // namespace
}  // namespace quorva
