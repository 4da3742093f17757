#include "browser/core/wildcard.h"

#include <cstdint>

namespace quorva {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

unsigned char FoldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool IsSpecial(char c, WildcardSyntax syntax) {
  if (c == '*' || c == '?') return true;
  return syntax == WildcardSyntax::Full && (c == '#' || c == '[');
}

bool SameBytes(std::string_view a, std::string_view b, WildcardSyntax syntax) {
  if (a.size() != b.size()) return false;
  if (syntax == WildcardSyntax::Full) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(static_cast<unsigned char>(a[i])) != FoldAscii(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// "*" followed by plain characters: an end comparison suffices. The suffix
// must begin a character, so the match cannot start inside one.
bool IsStarSuffix(std::string_view pattern, WildcardSyntax syntax) {
  if (pattern.size() < 2 || pattern[0] != '*') return false;
  if (IsContinuation(static_cast<unsigned char>(pattern[1]))) return false;
  for (std::size_t i = 1; i < pattern.size(); ++i) {
    if (IsSpecial(pattern[i], syntax)) return false;
  }
  return true;
}

std::uint32_t CodePoint(std::string_view s, std::size_t i, std::size_t len) {
  auto b = static_cast<unsigned char>(s[i]);
  if (len == 1) return b;
  std::uint32_t cp = b & (0x7Fu >> len);
  for (std::size_t k = 1; k < len; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
  return cp;
}

// Matches one character against the bracketed list that starts at
// pattern[open]; close is the index of its "]".
bool InList(std::uint32_t cp, std::string_view pattern, std::size_t open, std::size_t close) {
  std::size_t i = open + 1;
  bool negate = i < close && pattern[i] == '!';
  if (negate) ++i;
  bool found = false;
  while (i < close && !found) {
    std::size_t len = CharLength(pattern, i);
    std::uint32_t lo = CodePoint(pattern, i, len);
    i += len;
    std::uint32_t hi = lo;
    if (i + 1 < close && pattern[i] == '-') {
      std::size_t hiLen = CharLength(pattern, i + 1);
      hi = CodePoint(pattern, i + 1, hiLen);
      i += 1 + hiLen;
    }
    found = lo <= cp && cp <= hi;
  }
  return found != negate;
}

// Whether the text character at t (tlen bytes) matches the pattern element
// at p; plen receives the element's length.
bool ElementMatches(std::string_view text, std::size_t t, std::size_t tlen,
                    std::string_view pattern, std::size_t p, WildcardSyntax syntax,
                    std::size_t& plen) {
  char c = pattern[p];
  plen = 1;
  if (c == '?') return true;
  if (syntax == WildcardSyntax::Full) {
    if (c == '#') return tlen == 1 && text[t] >= '0' && text[t] <= '9';
    if (c == '[') {
      std::size_t close = pattern.find(']', p + 1);
      if (close != kNone) {
        plen = close - p + 1;
        return InList(CodePoint(text, t, tlen), pattern, p, close);
      }
      // An unclosed "[" stands for itself.
    }
  }
  plen = CharLength(pattern, p);
  return SameBytes(text.substr(t, tlen), pattern.substr(p, plen), syntax);
}

// The next place at or after from where a text character can match the
// ASCII literal c, or kNone. An ASCII byte always begins a character.
std::size_t FindLiteral(std::string_view text, std::size_t from, char c, WildcardSyntax syntax) {
  if (syntax == WildcardSyntax::Full) return text.find(c, from);
  const auto lower = static_cast<char>(FoldAscii(static_cast<unsigned char>(c)));
  const char both[] = {lower, static_cast<char>(lower - 'a' + 'A'), '\0'};
  return (lower >= 'a' && lower <= 'z') ? text.find_first_of(both, from) : text.find(c, from);
}

bool IsAsciiLiteral(char c, WildcardSyntax syntax) {
  return static_cast<unsigned char>(c) < 0x80 && !IsSpecial(c, syntax);
}

}  // namespace

std::size_t CharLength(std::string_view text, std::size_t i) {
  auto b = static_cast<unsigned char>(text[i]);
  std::size_t len = b < 0xC2 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF5 ? 4 : 1;
  if (len == 1 || i + len > text.size()) return 1;
  for (std::size_t k = 1; k < len; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return 1;
  }
  return len;
}

bool WildcardMatch(std::string_view text, std::string_view pattern, WildcardSyntax syntax) {
  if (pattern == "*") return true;
  if (IsStarSuffix(pattern, syntax)) {
    std::string_view suffix = pattern.substr(1);
    return text.size() >= suffix.size() &&
           SameBytes(text.substr(text.size() - suffix.size()), suffix, syntax);
  }
  std::size_t t = 0, p = 0;
  std::size_t starP = kNone, starT = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = ++p;
      starT = t;
      continue;
    }
    std::size_t tlen = CharLength(text, t);
    std::size_t plen = 0;
    if (p < pattern.size() && ElementMatches(text, t, tlen, pattern, p, syntax, plen)) {
      t += tlen;
      p += plen;
      continue;
    }
    if (starP == kNone) return false;
    if (starP == pattern.size()) return true;  // a final star takes the rest
    // Let the last star swallow more characters, straight up to the next
    // place where what follows it can match. When there is none, no earlier
    // star can help either.
    starT += CharLength(text, starT);
    if (IsAsciiLiteral(pattern[starP], syntax)) {
      starT = FindLiteral(text, starT, pattern[starP], syntax);
      if (starT == kNone) return false;
    }
    t = starT;
    p = starP;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace quorva
