#pragma once
// Whose Quorva.dat: the file beside the program wherever the user may write
// it (a per-user install, a copied folder); under a system install the user's
// own copy, which the first save makes, while the shipped file stays as it
// is. Under /usr that holds for root too: the file there is the system's,
// which an upgrade puts back (a package keeps it under /etc, for the
// administrator to edit, and links it in). The own copy is used only in a
// folder that is the user's alone: in one that another user owns or may
// write, the shipped file is read and a save is refused.

#include <string>

#include "browser/defs/definitions_file.h"

namespace quorva {

struct DefinitionsPlaces {
  std::string shipped;  // beside the program
  std::string own;      // in the user's configuration folder; "" when there is none
};

// The own copy as found: where it is (its folders resolved), whether it
// exists, and, when it may not be used, why, in sentences that name the
// folder or file refused.
struct OwnDefinitions {
  std::string path;
  bool exists = false;
  std::string refusal;
};

struct DefinitionsFiles {
  std::string read;
  std::string write;       // "" when no file may be written
  std::string refusal;     // then why, as a save says it
  std::string ownRefusal;  // why the own copy is passed over, when it is
};

// The rule: the shipped file when the user may write it (or make it, where
// it is missing) and it is not under /usr; otherwise the own copy is
// written, and read once it exists, unless it is refused or there is no
// folder for it: then the shipped file is read and nothing written.
DefinitionsFiles ChooseDefinitionsFiles(const DefinitionsPlaces& places, bool shippedWritable,
                                        const OwnDefinitions& own);

// The rule on the file system as it is now, for the user running the browser.
DefinitionsFiles LocateDefinitions(const DefinitionsPlaces& places);

// Why the own copy is passed over now, in sentences that name the folder
// refused and the file read instead, for the browser to say once at start;
// "" when it is not.
std::string DefinitionsNotice(const DefinitionsPlaces& places);

// LoadDefinitions from the file the rule reads now.
void LoadPlacedDefinitions(const DefinitionsPlaces& places, UserExtensions& ext);

// SaveDefinitions to the file the rule writes now, making the own copy's
// folder first when it is missing (for the user alone). Throws
// DefinitionsError, writing nothing, when the own copy is refused.
void SavePlacedDefinitions(const DefinitionsPlaces& places, const UserExtensions& texts);

}  // namespace quorva
