#pragma once
#include <string>

#include "browser/defs/definitions_file.h"

namespace quorva::testing {

inline const UserExtensions kInitialTexts = {"LZH", "AAA", "BBB", "CCC",
                                             "DDD", "EEE", "FFF", "GGG"};

// The eight texts a file holds now.
inline UserExtensions Loaded(const std::string& path) {
  UserExtensions ext;
  LoadDefinitions(path, ext);
  return ext;
}

}  // namespace quorva::testing
