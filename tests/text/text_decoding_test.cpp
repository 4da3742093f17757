#include "browser/text/text_decoding.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace quorva {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string expected;  // UTF-8
  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

// The text of a decoded preview, whose lines must be those found in it.
std::string Checked(const LinedText& decoded) {
  std::vector<LineSpan> found;
  FindLines(decoded.text, found);
  EXPECT_TRUE(decoded.lines == found) << "the lines of " << decoded.text.substr(0, 40);
  return decoded.text;
}

std::string Preview(std::string bytes) {
  return Checked(DecodeTextPreview(std::move(bytes)));
}

std::string Decoded(std::string_view bytes, TextEncoding encoding) {
  return Checked(DecodeText(bytes, encoding));
}

std::string Repeated(const std::string& text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

class DecodeTextPreviewCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextPreviewCases, Decodes) {
  EXPECT_EQ(Preview(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTextPreviewCases,
    ::testing::Values(DecodeCase{"empty", "", ""}, DecodeCase{"ascii", "hello", "hello"},
                      DecodeCase{"utf8_kept", "日本語 ﾃｷｽﾄ", "日本語 ﾃｷｽﾄ"},
                      DecodeCase{"utf8_bom_dropped", "\xEF\xBB\xBFok", "ok"},
                      // "日本" in Shift-JIS, and half-width katakana "ﾃｷｽﾄ".
                      DecodeCase{"shift_jis", "\x93\xfa\x96\x7b \xc3\xb7\xbd\xc4", "日本 ﾃｷｽﾄ"},
                      // Backslash and tilde stay ASCII, as file paths in such texts need.
                      DecodeCase{"shift_jis_ascii_range", "C:\\dir\\~ \x82\xa0", "C:\\dir\\~ あ"},
                      DecodeCase{"utf16le_bom", std::string("\xFF\xFE\x2C\x67\x0A\x00", 6), "本\n"},
                      DecodeCase{"utf16be_bom_surrogates",
                                 std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), "😀"},
                      DecodeCase{"crlf_and_lone_cr", "a\r\nb\rc\n", "a\nb\nc\n"},
                      DecodeCase{"cr_at_end", "a\r", "a\n"},
                      DecodeCase{"nul_shown", std::string("a\0b", 3),
                                 "a\xEF\xBF\xBD"
                                 "b"},
                      // Neither UTF-8 nor Shift-JIS: UTF-8 with a mark for each stray byte.
                      DecodeCase{"neither", "ok\xFF\xFEx", "ok\xEF\xBF\xBD\xEF\xBF\xBDx"},
                      // A character cut off by the end of a bounded read does not change
                      // how the rest is decoded.
                      DecodeCase{"utf8_cut_at_end", "日本\xE8\xAA", "日本"},
                      DecodeCase{"shift_jis_cut_at_end", "\x93\xfa\x96", "日"},
                      // Long lines are broken after so many characters, not bytes.
                      DecodeCase{"long_line_broken", std::string(2500, 'a'),
                                 std::string(1024, 'a') + "\n" + std::string(1024, 'a') + "\n" +
                                     std::string(452, 'a')},
                      DecodeCase{"line_of_the_longest_kept",
                                 std::string(1024, 'a') + "\r\n" + std::string(1024, 'b'),
                                 std::string(1024, 'a') + "\n" + std::string(1024, 'b')},
                      DecodeCase{"long_line_of_wide_characters", Repeated("あ", 1025),
                                 Repeated("あ", 1024) + "\nあ"},
                      // Text kept as it came up to the longest line, and broken one past.
                      DecodeCase{"longest_lines_kept",
                                 std::string(1024, 'a') + "\n" + Repeated("あ", 1024),
                                 std::string(1024, 'a') + "\n" + Repeated("あ", 1024)},
                      DecodeCase{"escape_counts_in_a_line", std::string(1023, 'a') + "\x1B" + "b",
                                 std::string(1023, 'a') + "\x1B\nb"},
                      DecodeCase{"long_line_of_nul", std::string(1500, '\0'),
                                 Repeated("\uFFFD", 1024) + "\n" + Repeated("\uFFFD", 476)},
                      // "日本語の" in EUC-JP, half-width "ｶﾅ" after 0x8E, and JIS X 0212's
                      // "丂" after 0x8F.
                      DecodeCase{"euc_jp", "\xC6\xFC\xCB\xDC\xB8\xEC\xA4\xCE \x8E\xB6\x8E\xC5",
                                 "日本語の ｶﾅ"},
                      DecodeCase{"euc_jp_supplementary",
                                 "\xA4\xCF\xA4\xA4\x8F\xB0\xA1\xA4\xC7\xA4\xB9", "はい丂です"},
                      // ISO-2022-JP: JIS X 0208 between escapes, JIS-Roman read as ASCII, and
                      // the half-width katakana set.
                      DecodeCase{"iso2022jp",
                                 "\x1B$B$3$s$K$A$O\x1B(B a\\b \x1B(J~\x1B(I6E\x1B(B\r\n",
                                 "こんにちは a\\b ~ｶﾅ\n"},
                      DecodeCase{"iso2022jp_old_escape", "\x1B$@F|K\\\x1B(B", "日本"},
                      // Terminal output in a log: escapes back to ASCII alone are no
                      // ISO-2022-JP.
                      DecodeCase{"terminal_escapes", "\x1B[31mred\x1B(B\x1B[m",
                                 "\x1B[31mred\x1B(B\x1B[m"},
                      // Broken text: an unknown escape stays as it is, a character cut at
                      // the end is left out.
                      DecodeCase{"iso2022jp_broken", "\x1B$BF|\x1B$ZK\\\x1B(B\x1B$BF",
                                 "日\x1Bぺ本"},
                      // One U+FFFD where bytes do not fit, the rest as written.
                      DecodeCase{"shift_jis_broken",
                                 "\x82\xb1\x82\xea\x82\xcd\xFF\x93\xfa\x96\x7b\x82\xc5\x82\xb7",
                                 "これは\uFFFD日本です"},
                      DecodeCase{"euc_jp_broken",
                                 "\xA4\xB3\xA4\xEC\xA4\xCF\xFF\xC6\xFC\xCB\xDC\xA4\xC7\xA4\xB9",
                                 "これは\uFFFD日本です"},
                      DecodeCase{"utf8_broken_stays_utf8", "日本語\x93です", "日本語\uFFFDです"},
                      // Breaks other than the line feed, kept as they came and as a
                      // decoder writes them.
                      DecodeCase{"separators_kept", "a\u2028b\n\uFDD1c", "a\u2028b\n\uFDD1c"},
                      DecodeCase{"separators_decoded", "a\u2028b\r\n\uFDD0c\u2029",
                                 "a\u2028b\n\uFDD0c\u2029"},
                      DecodeCase{"utf16_separators",
                                 std::string("\xFF\xFE\x28\x20\x0A\x00\xD1\xFD", 8),
                                 "\u2028\n\uFDD1"}),
    [](const auto& row) { return std::string(row.param.name); });

// ASCII is skipped eight bytes at a time, and in blocks of 4 KiB: a byte
// that needs a change is found wherever it falls in its eight or its block.
TEST(DecodeTextPreview, FindsEveryByteThatChangesWhereverItFalls) {
  const std::pair<char, std::string> changes[] = {
      {'\0', "\uFFFD"}, {'\r', "\n"}, {'\xFF', "\uFFFD"}, {'\x1B', "\x1B"}};
  std::vector<std::pair<std::size_t, std::size_t>> places;  // text size, byte's place
  for (std::size_t at = 0; at < 24; ++at) places.emplace_back(24, at);
  for (const std::size_t at : {0, 7, 8, 1001, 4095, 4096, 4103, 8191, 8192, 8199})
    places.emplace_back(8200, at);
  for (const auto& [byte, shown] : changes) {
    for (const auto& [size, at] : places) {
      std::string bytes(size, 'a');
      for (std::size_t line = 1000; line < size; line += 1000) bytes[line] = '\n';
      std::string expected = bytes;
      bytes[at] = byte;
      expected.replace(at, 1, shown);
      EXPECT_TRUE(Preview(bytes) == expected) << int(byte) << " at " << at << " of " << size;
    }
  }
}

TEST(DecodeText, EachDecoderReadsItsOwnEncodingOnly) {
  // One text whichever decoder the guess chose, each skipping only its own mark.
  EXPECT_EQ(Decoded("\xFF\xFE\x42\x30", TextEncoding::kUtf16Le), "あ");
  EXPECT_EQ(Decoded("\x30\x42", TextEncoding::kUtf16Be), "あ");
  EXPECT_EQ(Decoded("\xEF\xBB\xBF\xE3\x81\x82", TextEncoding::kUtf8Bom), "あ");
  EXPECT_EQ(Decoded("\xA4\xA2", TextEncoding::kEucJp), "あ");
  EXPECT_EQ(Decoded("\xA4\xA2", TextEncoding::kShiftJis), "､｢");
  EXPECT_EQ(Decoded("\x1B$B$\"", TextEncoding::kIso2022Jp), "あ");
}

// Lines of every kind that a cut between the pieces of a long text may fall
// next to, each with its line feed: CR LF and a lone CR, a line past the
// longest, a character of each width, bytes that are no character, and a
// lead byte with the line feed for its trail.
struct LongTextCase {
  const char* name;
  TextEncoding encoding;
  std::vector<std::string> lines;
};

// Some megabytes of those lines in an order of their own.
std::vector<std::string> ManyOf(const std::vector<std::string>& lines) {
  std::mt19937 random(7);
  std::vector<std::string> many;
  for (std::size_t size = 0; size < (std::size_t{5} << 19);) {
    many.push_back(lines[random() % lines.size()]);
    size += many.back().size();
  }
  return many;
}

// A long text is decoded in pieces on several processors: it comes out as
// its lines do one by one, wherever the cuts fall.
TEST(DecodeText, ALongTextReadsAsItsLinesReadAlone) {
  const std::string longLine = std::string(1500, 'x') + "\n";
  const LongTextCase cases[] = {
      {"utf8",
       TextEncoding::kUtf8,
       {"日本語 ok\r\n", "a\rb\n", longLine, Repeated("あ", 1100) + "\n", "\xE8\xAA\n",
        std::string("nul \0 ff \xFF\n", 11), "😀 ﾃｷｽﾄ\n"}},
      {"shift_jis",
       TextEncoding::kShiftJis,
       {"\x93\xfa\x96\x7b abc\r\n", "a\rb\n", longLine, Repeated("\x82\xa0", 1100) + "\n", "\x81\n",
        "\xff\xfe bad\n", "\xc3\xb7\xbd\xc4\n"}},
      {"euc_jp",
       TextEncoding::kEucJp,
       {"\xa4\xa2\xa4\xa4 abc\r\n", "a\rb\n", longLine, Repeated("\xa4\xa2", 1100) + "\n", "\xa4\n",
        "\x8e\xc3\x8e\xb7\n", "\x8f\xb0\xa1 \x8f\n", "\xff bad\n"}},
      // Half-width katakana, which comes out three times as long as it came.
      {"shift_jis_half_width", TextEncoding::kShiftJis, {"\xc3\xb7\xbd\xc4\n", "\xb1\n"}},
  };
  for (const LongTextCase& c : cases) {
    std::string text, expected;
    for (const std::string& line : ManyOf(c.lines)) {
      text += line;
      expected += Decoded(line, c.encoding);
    }
    EXPECT_TRUE(Decoded(text, c.encoding) == expected) << c.name;
  }
}

// The lines of a log are written whole when their bytes are no more than
// the longest line's characters. A line of more characters is broken after
// the longest, however many bytes its characters take and wherever in the
// text it falls.
TEST(DecodeText, ALineIsBrokenAfterTheLongestWhateverItsCharacters) {
  struct Kind {
    const char* name;
    TextEncoding encoding;
    std::string character, shown;
  };
  const Kind kinds[] = {{"ascii", TextEncoding::kShiftJis, "a", "a"},
                        {"shift_jis", TextEncoding::kShiftJis, "\x82\xa0", "あ"},
                        {"shift_jis_half_width", TextEncoding::kShiftJis, "\xc3", "ﾃ"},
                        {"euc_jp", TextEncoding::kEucJp, "\xa4\xa2", "あ"},
                        {"euc_jp_half_width", TextEncoding::kEucJp, "\x8e\xc3", "ﾃ"},
                        {"utf8", TextEncoding::kUtf8, "あ", "あ"}};
  for (const Kind& kind : kinds) {
    for (const std::size_t count :
         {340, 341, 342, 511, 512, 513, 1022, 1023, 1024, 1025, 1031, 2049}) {
      // An ASCII character first, so that each line changes from one kind to the other.
      const std::string line = "x" + Repeated(kind.character, count);
      std::string shown = "x";
      for (std::size_t i = 1; i <= count; ++i) shown += (i % 1024 == 0 ? "\n" : "") + kind.shown;
      for (const std::string& after : {std::string(), std::string("\n"), std::string(40, 'z')}) {
        EXPECT_TRUE(Decoded("log\n" + line + "\n" + after, kind.encoding) ==
                    "log\n" + shown + "\n" + after)
            << kind.name << ": " << count << " characters, " << after.size() << " bytes after";
      }
    }
  }
}

// A long text shown as it is was found plain or valid in every piece.
TEST(DecodeTextPreview, FindsAByteToChangeInAnyPieceOfALongText) {
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{"日本語のテキスト\n", "ascii line\n", "ﾃｷｽﾄ\n"},
        std::vector<std::string>{"plain ascii\n", "a log line of some length\n"}}) {
    std::string text;
    for (const std::string& line : ManyOf(lines)) text += line;
    EXPECT_TRUE(Preview(text) == text);
    for (const char byte : {'\xFF', '\0', '\r'}) {
      for (const std::size_t at : {std::size_t{10}, text.size() / 2, text.size() - 3}) {
        std::string changed = text;
        changed[at] = byte;
        EXPECT_FALSE(Preview(changed) == changed) << int(byte) << " at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace quorva
