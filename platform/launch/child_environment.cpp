/*
 * Copies the environment entry by entry, rebuilding only PATH from its absolute entries, or from
 * the system's standard path when none is left.
 */
#include "platform/launch/child_environment.h"

#include <unistd.h>

#include <string_view>

#include "platform/launch/program_search.h"

namespace quorva::platform {

namespace {

std::string StandardPath() {
  // Asked with no buffer, confstr gives the size it needs, terminating null included, or 0 when
  // there is no value.
  std::string path(::confstr(_CS_PATH, nullptr, 0), '\0');
  if (path.empty()) return "/bin:/usr/bin";
  ::confstr(_CS_PATH, path.data(), path.size());
  path.pop_back();  // the terminating null
  return path;
}

std::string AbsolutePath(std::string_view value) {
  std::string path;
  // ".:/usr/bin:" becomes "/usr/bin"; ".:" leaves nothing, so the standard path is used.
  for (const std::string& entry : AbsolutePathEntries(value)) {
    if (!path.empty()) path += ':';
    path += entry;
  }
  return path.empty() ? StandardPath() : path;
}

}  // namespace

std::vector<std::string> ChildEnvironment(const char* const* environment) {
  constexpr std::string_view kPath = "PATH=";
  std::vector<std::string> result;
  for (const char* const* entry = environment; *entry; ++entry) {
    const std::string_view variable(*entry);
    if (variable.starts_with(kPath))
      result.push_back(std::string(kPath) + AbsolutePath(variable.substr(kPath.size())));
    else
      result.emplace_back(variable);
  }
  return result;
}

}  // namespace quorva::platform
