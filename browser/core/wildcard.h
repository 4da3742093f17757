#pragma once
// The one wildcard engine behind both kinds of matching in the browser:
// single-star backtracking, so the cost stays linear in text times pattern.

#include <cstddef>
#include <string_view>

namespace quorva {

enum class WildcardSyntax {
  // "*", "?", "#", "[list]", "[!list]"; letters in exact case.
  Full,
  // "*" and "?" only, ASCII letters ignoring case, as a directory search does.
  Simple,
};

bool WildcardMatch(std::string_view text, std::string_view pattern, WildcardSyntax syntax);

// Bytes of the UTF-8 character at text[i]; a byte that starts no well-formed
// sequence is a character of its own.
std::size_t CharLength(std::string_view text, std::size_t i);

}  // namespace quorva
