#pragma once
#include <string_view>

namespace quorva {

// True when the whole text matches the pattern: "*" any run, "?" any one
// character, "#" one digit, "[list]" / "[!list]" with ranges "a-z"; everything
// else matches itself in exact case. A UTF-8 character counts as one.
bool MatchPattern(std::string_view text, std::string_view pattern);

}  // namespace quorva
