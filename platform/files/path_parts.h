#pragma once
// The folder and the name of a path, as raw bytes.

#include <string>

namespace quorva::platform {

// The folder that holds path: "/" for a name at the root, "." for a bare name.
inline std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The last part of path.
inline std::string NameOf(const std::string& path) {
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace quorva::platform
