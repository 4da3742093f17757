#include "browser/core/match_pattern.h"

#include <gtest/gtest.h>

#include <string>

namespace quorva {
namespace {

struct Case {
  const char* text;
  const char* pattern;
  bool expected;
};

const Case kCases[] = {
    // Stars and question marks, the whole text in exact case.
    {"", "", true},
    {"a", "", false},
    {"", "*", true},
    {"abc", "*", true},
    {"abc", "a*", true},
    {"abc", "*c", true},
    {"abc", "*b", false},
    {"abc", "a*b*c", true},
    {"abc", "a**c", true},
    {"ac", "a*?c", false},
    {"abc", "a?c", true},
    {"abc", "???", true},
    {"ab", "???", false},
    {" README.TXT", "*.TXT", true},
    {" readme.txt", "*.TXT", false},
    {" A.TXT.BAK", "*.TXT", false},
    {"/d/PHOTO.BMP", "*.bmp", false},
    {"/d/a.bmp", "*.bmp", true},
    {"mississippi", "*sip*", true},
    {"mississippi", "m*iss*ppi", true},
    {"mississippi", "m*iss*ppx", false},
    {"abcabd", "*a?d", true},
    {"xaxbxc", "*a*b*c", true},
    {"xaxbx", "*a*b*c", false},
    {"xAxbxc", "*a*b*c", false},
    {"abc", "a*", true},
    {"a", "*?", true},
    {"", "*?", false},
    // Digits.
    {"a1", "a#", true},
    {"ab", "a#", false},
    {"a12", "a##", true},
    // Lists, ranges and their negation.
    {"b", "[abc]", true},
    {"d", "[abc]", false},
    {"d", "[!abc]", true},
    {"a", "[!abc]", false},
    {"m", "[a-z]", true},
    {"M", "[a-z]", false},
    {"-", "[a-]", true},
    {"x.TX1", "*.TX[0-9]", true},
    {"x.TXT", "*.TX?", true},
    {"*", "[*]", true},
    {"a", "[*]", false},
    {"", "[]", false},
    // An unclosed "[" stands for itself and does not fail.
    {"[", "[", true},
    {"a[b", "a[b", true},
    {"ab", "a[b", false},
    {" x.[", "*.[", true},
    // A UTF-8 character is one character, for "?", lists and ranges.
    {"あ", "?", true},
    {"あ", "??", false},
    {"aあb", "a?b", true},
    {"い", "[あ-う]", true},
    {"え", "[あ-う]", false},
    {"ｶ", "[!a-z]", true},
    {"ﾌｧｲﾙ.txt", "????.txt", true},
    {"ファイル", "*イル", true},
    // Bytes that are not UTF-8 are one character each.
    {"\x82\xa0", "??", true},
    {"\x82\xa0", "?", false},
};

TEST(MatchPattern, Table) {
  for (const Case& c : kCases) {
    EXPECT_EQ(MatchPattern(c.text, c.pattern), c.expected)
        << "text \"" << c.text << "\" pattern \"" << c.pattern << "\"";
  }
}

// Many stars against a long name that almost matches must not backtrack
// exponentially; the test would not finish if it did.
TEST(MatchPattern, ManyStarsOnALongNameFinish) {
  const std::string name(255, 'a');
  EXPECT_FALSE(MatchPattern(name, "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b"));
  EXPECT_TRUE(MatchPattern(name + "b", "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b"));
}

}  // namespace
}  // namespace quorva
