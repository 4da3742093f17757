#pragma once
// The browser's whole run-time state. Counts and indexes are 32-bit: a
// directory may hold far more than 32767 files.

#include <cstdint>
#include <string>

#include "browser/defs/definitions_file.h"

namespace quorva {

enum StackModeValue : std::int16_t { Normal = 1, Topmost = 2, Suspended = 3 };

enum PreviewModeValue : std::int16_t {
  NoModeYet = 0,
  LoadBitmap = 1,
  ShowImage = 2,
  ShowText = 3,
  LoadText = 4,
  LoadExtImage = 5,
  NoPreview = 9,
};

struct BrowserState {
  // Program-wide group, also read and written by the dialogs.
  UserExtensions UserExt;
  std::string AppDir;    // always ends in "/"
  std::string DefsPath;  // AppDir + "Quorva.dat"
  // The user's own copy, used where DefsPath may not be written; "" when
  // the user has no configuration folder.
  std::string OwnDefsPath;
  std::int16_t PreviewMode = NoModeYet;
  std::string CurrentFile;
  bool PreviewOn = false;
  bool NeedsRedraw = false;
  std::int16_t AppliedCategory = 0;
  std::int16_t StackMode = Normal;

  // Main-window group.
  std::int16_t Category = 1;
  int SelectedRow = 0;
  int HighlightRow = 0;
  std::string LastPreviewed;
  int FileCount = 0;
  int TopIndex = 0;
  int LastShown = 0;

  bool operator==(const BrowserState&) const = default;
};

}  // namespace quorva
