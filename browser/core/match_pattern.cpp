/*
 * Hands text and pattern to WildcardMatch, fixing the syntax to Full.
 */
#include "browser/core/match_pattern.h"

#include "browser/core/wildcard.h"

namespace quorva {

bool MatchPattern(std::string_view text, std::string_view pattern) {
  return WildcardMatch(text, pattern, WildcardSyntax::Full);
}

}  // namespace quorva
