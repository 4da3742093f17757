#pragma once
// The browser core: its state, one operation per event and the tick. Plain
// C++; the window layer forwards events here and applies Model() after each
// tick.

#include <array>
#include <string>
#include <vector>

#include "browser/core/browser_state.h"
#include "browser/core/file_source.h"
#include "browser/core/main_window_model.h"
#include "browser/core/services.h"

namespace quorva {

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

  // Drives and directories.
  void SelectDrive(const std::string& root);     // Drive1 chosen: ChangeDrive if it changed
  bool EnterDirectory(const std::string& path);  // false: refused, nothing changes
  void ChangeDrive();
  void ChangeDirectory();
  void DirectoryContentsChanged();                // the shown directory changed on disk
  void MountsChanged(std::vector<Drive> drives);  // the drives now mounted

  // Categories.
  void CategoryListClick(int row);
  void CategoryListFocus();
  void PatternChanged();

  // Page.
  void RowClick(int index);
  void PageUp();
  void PageDown();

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
  // Throws DefinitionsError when saving fails; UserExt is then unchanged.
  void AcceptDefinitions(const UserExtensions& texts);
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
  void RereadKeepingHighlight();
  void WriteRows();
  void ColourRows();
  void PreviewStep();
  void ReadTextPreview();

  bool EnterNearestAncestor();
  void FormDirectoryEntries();
  // CurrentDir followed by name, into out.
  void FormPath(const std::string& name, std::string& out) const;

  Services services_;
  BrowserState state_;
  MainWindowModel model_;
  FileSource files_;
  std::string patternBuffer_;  // the pattern of Category, formed anew each tick
  std::array<std::string, 8> colourPatterns_;
};

}  // namespace quorva
