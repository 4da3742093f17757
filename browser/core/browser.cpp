// Construction, start-up, the tick, and moving through drives and directories.
#include "browser/core/browser.h"

#include <algorithm>

#include "browser/core/category_table.h"
#include "browser/core/directory_list.h"
#include "browser/core/drives.h"

namespace quorva {

namespace {

Services WithPlacer(const Services& s, WindowPlacer& placer) {
  return {placer,        s.imageBox, s.opener,           s.help,           s.drives,
          s.directories, s.previews, s.programDirectory, s.configDirectory};
}

}  // namespace

Browser::Browser(Services services)
    : placements_(services.placer),
      services_(WithPlacer(services, placements_)),
      files_(services_.directories, services_.drives.ProcessDirectory(), "*.*") {
  model_.drives = services_.drives.ListDrives();
  model_.dir1Path = NormalisedDirectory(files_.Path(), "/");
  model_.drive1 = DriveOf(model_.drives, model_.dir1Path);
  model_.list1Rows = {kAllFilesText};
  FormDirectoryEntries();
  files_.OnPatternChanged([this] {
    ++patternChanges_;
    PatternChanged();
  });
}

void Browser::StartUp() {
  state_.StackMode = Normal;
  state_.AppDir = services_.programDirectory;
  if (!state_.AppDir.ends_with('/')) state_.AppDir.push_back('/');
  state_.DefsPath = state_.AppDir + "Quorva.dat";
  if (!services_.configDirectory.empty())
    state_.OwnDefsPath = services_.configDirectory + "/Quorva.dat";
  ReadDefinitions();
  state_.Category = kAllFiles;
  state_.NeedsRedraw = true;
  for (const std::string& ext : state_.UserExt) model_.list1Rows.push_back(ext + kUserRowSuffix);
  ++model_.list1Revision;
  model_.list1Selected = 0;
  state_.TopIndex = 0;
  state_.FileCount = files_.NameCount();
  state_.LastShown = std::min(state_.FileCount, 21);
}

void Browser::RunTick() {
  CaptureTickFacts(state_, patternChanges_, after_.placement, before_);
  placements_.TakeLast();  // one made by an event between the ticks is no tick's
  if (files_.ListingArrived()) DirectoryContentsChanged();
  StackingStep();
  ApplyCategory();
  RewriteCategoryTexts();
  ReadCategorySelection();
  RefreshPage();
  PreviewStep();
  CaptureTickFacts(state_, patternChanges_, placements_.TakeLast(), after_);
  tickChangedNothing_ = before_ == after_;
}

// A listing still being read in the background is taken by a tick that its
// reader wakes when it comes.
bool Browser::Quiescent() const {
  return tickChangedNothing_ && (after_.placement == Placement::None || !placements_.Pending());
}

// Picking the drive already shown again is no change of drive.
void Browser::SelectDrive(const std::string& root) {
  if (root == model_.drive1) return;
  model_.drive1 = root;
  ChangeDrive();
}

// A drive that cannot be entered keeps the page where it was; the selector
// still shows the drive chosen. One whose kept directory was removed or
// renamed since opens on the nearest directory above it still there, as a
// shown directory that goes does, short of climbing off the drive.
void Browser::ChangeDrive() {
  const std::string root = model_.drive1;
  std::string dir = services_.drives.CurrentDirectoryOn(root);
  while (!EnterDirectory(dir) && dir != root && dir.size() > 1)
    dir = NormalisedDirectory(dir + "/..", "/");
  model_.drive1 = root;
  services_.drives.SetCurrentDrive(root);
  state_.StackMode = Normal;
  state_.TopIndex = 0;
}

bool Browser::EnterDirectory(const std::string& path) {
  std::string dir = NormalisedDirectory(path, model_.dir1Path);
  // The list's path does not change, so the page stays where it is.
  if (dir == model_.dir1Path) return true;
  if (!services_.directories.CanEnter(dir)) return false;
  model_.dir1Path = std::move(dir);
  // The directory list can climb off a mounted drive; the selector follows.
  std::string drive = DriveOf(model_.drives, model_.dir1Path);
  if (!drive.empty()) model_.drive1 = std::move(drive);
  ChangeDirectory();
  FormDirectoryEntries();  // from the read that ChangeDirectory made
  return true;
}

void Browser::ChangeDirectory() {
  files_.SetPath(model_.dir1Path);
  services_.drives.SetCurrentDirectory(model_.dir1Path);
  state_.NeedsRedraw = true;
  state_.SelectedRow = 0;
  state_.TopIndex = 0;
}

void Browser::DirectoryContentsChanged() {
  if (FollowMovedDirectory()) return;
  if (!services_.directories.CanEnter(model_.dir1Path) && EnterNearestAncestor()) return;
  RereadKeepingHighlight();
  FormDirectoryEntries();
  state_.NeedsRedraw = true;
}

// A drive mounted or unmounted. The page stays unless the file system under
// the shown directory changed: then it shows what the path holds now, on the
// drive that holds it, or moves up as for a vanished directory.
void Browser::MountsChanged(std::vector<Drive> drives) {
  if (drives == model_.drives) return;
  const std::string holder = DriveOf(model_.drives, model_.dir1Path);
  model_.drives = std::move(drives);
  services_.drives.DrivesChanged(model_.drives);
  const std::string drive = DriveOf(model_.drives, model_.dir1Path);
  const bool underneathChanged = drive != holder;
  if (underneathChanged || !HasDrive(model_.drives, model_.drive1)) model_.drive1 = drive;
  if (!underneathChanged) return;
  if (services_.directories.CanEnter(model_.dir1Path)) {
    ChangeDirectory();
    FormDirectoryEntries();
  } else {
    EnterNearestAncestor();
  }
}

// The shown directory, or one above it, was renamed or moved: the page shows
// it where it stands now, as a change of directory would.
bool Browser::FollowMovedDirectory() {
  const auto now = services_.drives.CurrentDirectoryNow(model_.dir1Path);
  return now && !now->empty() && *now != model_.dir1Path && EnterDirectory(*now);
}

// The shown directory was deleted, renamed away or made unreadable: the list
// climbs to the nearest ancestor that can still be entered and shows that.
bool Browser::EnterNearestAncestor() {
  std::string path = model_.dir1Path;
  while (path.size() > 1) {
    path = NormalisedDirectory(path + "/..", "/");
    if (EnterDirectory(path)) return true;
  }
  return false;
}

void Browser::FormDirectoryEntries() {
  model_.dir1Entries = DirectoryLines(model_.dir1Path, files_.Subdirectories());
  ++model_.dir1Revision;
}

void Browser::FormPath(const std::string& name, std::string& out) const {
  out.assign(model_.dir1Path);
  if (!out.ends_with('/')) out.push_back('/');
  out.append(name);
}

}  // namespace quorva
