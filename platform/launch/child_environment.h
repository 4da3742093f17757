#pragma once
// The environment of the programs the browser starts.

#include <string>
#include <vector>

namespace quorva::platform {

// environment (a list of "NAME=value" ending in a null pointer) with PATH
// holding only its absolute entries: an empty or relative entry means the
// started program's working directory, the folder being browsed, where an
// opener would then look for the helpers it runs. A PATH left with no entry
// becomes the system's standard one, since an empty PATH also means that
// directory. Everything else stays as it is.
std::vector<std::string> ChildEnvironment(const char* const* environment);

}  // namespace quorva::platform
