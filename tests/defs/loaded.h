#pragma once
#include <fstream>
#include <iterator>
#include <string>

#include "browser/defs/definitions_file.h"

namespace quorva::testing {

inline const UserExtensions kInitialTexts = {"LZH", "AAA", "BBB", "CCC",
                                             "DDD", "EEE", "FFF", "GGG"};

// The bytes a file holds now; empty when it cannot be read.
inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The eight texts a file holds now.
inline UserExtensions Loaded(const std::string& path) {
  UserExtensions ext;
  LoadDefinitions(path, ext);
  return ext;
}

}  // namespace quorva::testing
