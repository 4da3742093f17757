/*
 * Feeds raw file-name bytes to ReadableName and compares the result with the expected bytes: names
 * that read whole as UTF-8 or Shift-JIS come out as UTF-8, and one that reads as neither comes
 * back unchanged.
 */
#include "browser/text/name_text.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(ReadableName, ShiftJisNamesReadAsJapaneseAndOthersStayBytes) {
  const struct {
    const char* name;
    std::string bytes;
    std::string expected;
  } cases[] = {
      {"utf8", "日本語.txt", "日本語.txt"},
      {"ascii", "a\\b~.txt", "a\\b~.txt"},
      {"shift_jis", "\x93\xfa\x96\x7b\x8c\xea.txt", "日本語.txt"},
      {"shift_jis_half_width", "\xc3\xbd\xc4.log", "ﾃｽﾄ.log"},
      // Neither: left as it is, for the window to mark.
      {"neither", "bad\xff.txt", "bad\xff.txt"},
      {"shift_jis_cut", "\x93\xfa\x96", "\x93\xfa\x96"},
      {"shift_jis_undefined_pair", "\x85\x40", "\x85\x40"},
      {"line_break_kept", "\x93\xfa\n\x96\x7b", "日\n本"},
  };
  // The label is printed on a mismatch, as the bytes may not print.
  for (const auto& c : cases) EXPECT_EQ(ReadableName(c.bytes), c.expected) << c.name;
}

}  // namespace
}  // namespace quorva
