#pragma once
// Whose Quorva.dat: the file beside the program wherever the user may write
// it (a per-user install, a copied folder); under a system install the user's
// own copy, which the first save makes, while the shipped file stays as it is.

#include <string>

#include "browser/defs/definitions_file.h"

namespace quorva {

struct DefinitionsPlaces {
  std::string shipped;  // beside the program
  std::string own;      // in the user's configuration folder; "" when there is none
};

struct DefinitionsFiles {
  std::string read;
  std::string write;
};

// The rule: the shipped file when the user may write it (or make it, where
// it is missing); otherwise the own copy is written, and read once it exists.
DefinitionsFiles ChooseDefinitionsFiles(const DefinitionsPlaces& places, bool shippedWritable,
                                        bool ownExists);

// The rule on the file system as it is now.
DefinitionsFiles LocateDefinitions(const DefinitionsPlaces& places);

// LoadDefinitions from the file the rule reads now.
void LoadPlacedDefinitions(const DefinitionsPlaces& places, UserExtensions& ext);

// SaveDefinitions to the file the rule writes now, making the own copy's
// folder first when it is missing.
void SavePlacedDefinitions(const DefinitionsPlaces& places, const UserExtensions& texts);

}  // namespace quorva
