#pragma once
// The browser core: its state, one operation per event and the tick. Plain
// C++; the window layer forwards events here and applies Model() after each
// tick.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "browser/core/browser_state.h"
#include "browser/core/file_source.h"
#include "browser/core/main_window_model.h"
#include "browser/core/placement_record.h"
#include "browser/core/services.h"
#include "browser/core/tick_facts.h"
#include "browser/defs/definitions_place.h"
#include "browser/text/text_lines.h"

namespace quorva {

// Quorva.dat as another browser left it after the dialog had read it.
struct DefinitionsChange {
  std::string path;
  UserExtensions texts;
};

class Browser {
 public:
  // Stands on the process's current drive and directory, pattern "*.*".
  explicit Browser(Services services);
  // The file source's notification refers back to this object.
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  // Throws DefinitionsError when Quorva.dat cannot be read.
  void StartUp();
  void RunTick();
  // True when the last tick left what it reads as it found it and made no
  // placement still owed: later ticks would repeat it exactly until an event
  // comes, so they may rest until one does. A listing or a preview still
  // being read is such an event: its reader wakes the ticks when it comes.
  bool Quiescent() const;

  // Drives and directories.
  void SelectDrive(const std::string& root);     // Drive1 chosen: ChangeDrive if it changed
  bool EnterDirectory(const std::string& path);  // false: refused, nothing changes
  void ChangeDrive();
  void ChangeDirectory();
  void DirectoryContentsChanged();                // the shown directory changed on disk
  void MountsChanged(std::vector<Drive> drives);  // the drives now mounted

  // The shown directory is still being read: the page is empty, and the tick
  // takes its listing when it comes, as a change of its contents.
  bool ListingComing() const { return files_.ListingComing(); }

  // Categories.
  void CategoryListClick(int row);
  void CategoryListFocus();
  void PatternChanged();

  // Page.
  void RowClick(int index);
  void PageUp();
  void PageDown();
  // The page from the keyboard: each key does what clicks on the rows and
  // the arrows would. Down from the last row and Up from the first page on;
  // End goes to the page where the down arrow stops; Enter opens the
  // highlighted row as a double-click on it does.
  void RowDown();
  void RowUp();
  void FirstRow();
  void LastFile();
  void OpenHighlighted();

  // Preview.
  void TogglePreview(bool checked);
  void ExtendedViewClick(bool checked);  // no operation; the tick reads the box

  // Opening and help.
  void OpenSelected();
  void StartHelp();

  // Stacking and dialogs.
  void TopmostBoxClick(bool checked);
  void DriveSelectorActive();
  void SuspendStacking();
  void OpenVersionDialog();
  void CloseVersionDialog();
  // Throws DefinitionsError (the browser then ends, as at start-up).
  UserExtensions LoadDefinitionDialog();
  // OK: saves the texts, unless the file changed since its texts were last
  // read (another browser saved meanwhile); then nothing is written and the
  // change is returned, for the user to choose between the two below. A
  // file that cannot be read now is no change: the save tells what fails.
  // Throws DefinitionsError when saving fails; UserExt is then unchanged.
  std::optional<DefinitionsChange> AcceptDefinitions(const UserExtensions& texts);
  // Saves the texts over whatever the file holds now. Throws as above.
  void OverwriteDefinitions(const UserExtensions& texts);
  // The file's new texts, for the dialog to show; UserExt takes them too,
  // as when the dialog reads the file.
  const UserExtensions& TakeFileDefinitions(const DefinitionsChange& change);
  void CancelDefinitions();

  const BrowserState& State() const { return state_; }
  const MainWindowModel& Model() const { return model_; }
  const FileSource& Files() const { return files_; }

 private:
  // The steps of RunTick, in their order.
  void StackingStep();
  void ApplyCategory();
  void RewriteCategoryTexts();
  void ReadCategorySelection();
  void RefreshPage();
  int KeyRow() const;
  void RereadKeepingHighlight();
  void WriteRows();
  void ColourRows();
  void PreviewStep();
  void ReadTextPreview();
  void TakeLateText();
  void PutText(SharedText text);

  DefinitionsPlaces Places() const;
  // Quorva.dat read into UserExt; throws DefinitionsError.
  void ReadDefinitions();
  void TakeTexts(const UserExtensions& texts);
  bool EnterNearestAncestor();
  bool FollowMovedDirectory();
  void FormDirectoryEntries();
  // CurrentDir followed by name, into out.
  void FormPath(const std::string& name, std::string& out) const;

  PlacementRecord placements_;  // passes every placement on to the real placer
  Services services_;
  BrowserState state_;
  MainWindowModel model_;
  FileSource files_;
  // UserExt's revision: it changes whenever the texts are read or saved, so
  // the tick forms patterns and rows from them only then, and its cost does
  // not grow with their length.
  std::uint64_t definitionsRevision_ = 0;
  UserExtensions readTexts_;  // what the file held when it was last read or saved
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  std::string patternBuffer_;  // the pattern of patternCategory_
  int patternCategory_ = -1;
  std::uint64_t patternRevision_ = kNever;
  std::uint64_t rowsRevision_ = kNever;  // of the category rows
  std::array<std::string, 8> colourPatterns_;
  std::uint64_t colourRevision_ = kNever;
  std::string textFile_;  // whose preview was read last
  // Quiescence: what the last tick found and left, and the notifications so far.
  TickFacts before_;
  TickFacts after_;
  std::uint64_t patternChanges_ = 0;
  bool tickChangedNothing_ = false;
};

}  // namespace quorva
