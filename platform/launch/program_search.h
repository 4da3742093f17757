#pragma once
// Finding and starting programs without a shell. Only absolute directories
// are searched: an empty or relative PATH entry would mean the current
// directory, which the browser moves to whatever the user browses.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::platform {

// The absolute entries of a PATH value, in order; empty and relative ones are
// left out.
std::vector<std::string> AbsolutePathEntries(std::string_view pathValue);

// The first directory/name that is an executable regular file.
std::optional<std::string> FindProgram(const std::string& name,
                                       const std::vector<std::string>& directories);

// The absolute directories of this process's PATH.
std::vector<std::string> SearchPath();

}  // namespace quorva::platform
