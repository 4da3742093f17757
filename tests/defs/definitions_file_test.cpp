/*
 * Pins down the text format that SaveDefinitions writes and LoadDefinitions reads, and what both
 * do on failure. Round trips go through both functions, while the reading rules are a table of
 * file contents set against the eight expected fields. Failures are recognised by the text of the
 * DefinitionsError, which has to contain the path. The two differ in what a failure leaves behind:
 * a load may already have changed its output, but a refused save has to leave the old file as it
 * was.
 */
#include "browser/defs/definitions_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>

#include "tests/defs/loaded.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;

const UserExtensions& kInitial = testing::kInitialTexts;

TEST(SaveDefinitions, WritesOneQuotedLineEndedByCrLf) {
  TempDir dir;
  const std::string path = dir / "Quorva.dat";
  SaveDefinitions(path, kInitial);
  const std::string bytes = testing::FileBytes(path);
  EXPECT_EQ(bytes, "\"LZH\",\"AAA\",\"BBB\",\"CCC\",\"DDD\",\"EEE\",\"FFF\",\"GGG\"\r\n");
  // Eight fields of three letters and two quotes make 40 bytes, seven commas 47, and the CR LF 49.
  EXPECT_EQ(bytes.size(), 49u);
  EXPECT_EQ(testing::Loaded(path), kInitial);
}

TEST(SaveDefinitions, RoundTripsEmptyTextsCommasSpacesAndRawBytes) {
  TempDir dir;
  const std::string path = dir / "Quorva.dat";
  // The byte 0x83 cannot start a UTF-8 character, so this text survives only if the bytes are
  // stored without any check or conversion. The last text is empty too, so the line ends in a
  // comma and a bare pair of quotes.
  const UserExtensions texts = {"", "a,b", " x y ", "\x83\x65", "long-extension", "tx?", "*", ""};
  SaveDefinitions(path, texts);
  EXPECT_EQ(testing::Loaded(path), texts);
  EXPECT_EQ(testing::FileBytes(path).substr(0, 3), "\"\",");
}

struct ReadCase {
  const char* name;
  std::string content;
  UserExtensions expected;
  // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadDefinitionsRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LoadDefinitionsRules, ReadsTheEightFields) {
  TempDir dir;
  EXPECT_EQ(testing::Loaded(dir.Write("Quorva.dat", GetParam().content)), GetParam().expected);
}

const UserExtensions kAh = {"A", "B", "C", "D", "E", "F", "G", "H"};

// The names become part of the test names, so they may hold only letters, digits and underscores.
// In size_limit_fits the eight letters and seven commas take 15 bytes, and the padding brings the
// file to exactly kMaxDefinitionsSize, which is still accepted. In inner_quote_shifts_fields the
// second field is the unquoted c", so G lands in the eighth place and H is dropped as a ninth
// field.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadDefinitionsRules,
    ::testing::Values(
        ReadCase{"unquoted", "A,B,C,D,E,F,G,H\r\n", kAh},
        ReadCase{"one_per_line", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\n", kAh},
        ReadCase{"lone_line_feeds", "\"A\"\n\"B\"\n\"C\"\n\"D\"\n\"E\"\n\"F\"\n\"G\"\n\"H\"", kAh},
        ReadCase{"empty_lines_between", "A,B,C,D\r\n\r\n\r\nE,F,G,H", kAh},
        ReadCase{"spaces_before_fields_dropped", "  \"A\",   B, C,D,E,F,G,H", kAh},
        ReadCase{"spaces_inside_quotes_kept",
                 "\" A \",B,C,D,E,F,G,H",
                 {" A ", "B", "C", "D", "E", "F", "G", "H"}},
        ReadCase{"trailing_spaces_of_unquoted_dropped", "A  ,B,C,D,E,F,G,H", kAh},
        ReadCase{"junk_after_closing_quote_skipped", "\"A\"xyz,\"B\" ,C,D,E,F,G,H", kAh},
        // Editors that save UTF-8 may put a byte-order mark in front.
        ReadCase{"byte_order_mark_skipped",
                 "\xEF\xBB\xBF\"exe\",B,C,D,E,F,G,H",
                 {"exe", "B", "C", "D", "E", "F", "G", "H"}},
        ReadCase{"size_limit_fits", "A,B,C,D,E,F,G,H" + std::string(kMaxDefinitionsSize - 15, ' '),
                 kAh},
        ReadCase{"more_than_eight_fields", "A,B,C,D,E,F,G,H,I,J\r\n", kAh},
        ReadCase{"empty_fields", "\"\",,C,D,E,F,G,", {"", "", "C", "D", "E", "F", "G", ""}},
        // A quote inside a text ends the field there: the rest up to the next
        // comma is lost and a later comma shifts every field after it.
        ReadCase{"inner_quote_shifts_fields",
                 "\"a\"b,c\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\"",
                 {"a", "c\"", "B", "C", "D", "E", "F", "G"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The counts in the fragments are the fields found before the file ended. The too large case has
// more than enough commas for eight fields, so only its size, three bytes over the limit, can make
// it fail.
TEST(LoadDefinitions, FailuresNameTheFileAndWhatWentWrong) {
  TempDir dir;
  struct {
    const char* name;
    std::string path;
    const char* fragment;
  } cases[] = {
      {"missing", dir / "Quorva.dat", "No such file"},
      {"empty", dir.Write("empty.dat", ""), "0 個"},
      {"short", dir.Write("short.dat", "\"A\",\"B\",\"C\"\r\n"), "3 個"},
      {"directory", dir.MakeDir("dir.dat"), "dir.dat"},
      // Opened without waiting for a writer.
      {"fifo", dir / "fifo.dat", "通常のファイルではありません"},
      {"too large", dir.Write("large.dat", "\"a\"" + std::string(kMaxDefinitionsSize, ',')),
       "大きすぎます"},
  };
  // The table above holds only the path of the fifo; it has to exist before the loop reaches it,
  // or that case would report a missing file.
  ASSERT_EQ(::mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
  for (const auto& c : cases) {
    UserExtensions ext = kInitial;
    try {
      LoadDefinitions(c.path, ext);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const DefinitionsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos)
          << c.name << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos)
          << c.name << ": " << e.what();
    }
  }
}

// A caller that needs the old texts after an error must keep its own copy: two fields are read and
// stored here before the third is found missing.
TEST(LoadDefinitions, FieldsReadBeforeAFailureAreAlreadyReplaced) {
  TempDir dir;
  UserExtensions ext = kInitial;
  EXPECT_THROW(LoadDefinitions(dir.Write("Quorva.dat", "x,y"), ext), DefinitionsError);
  EXPECT_EQ(ext[0], "x");
  EXPECT_EQ(ext[1], "y");
  EXPECT_EQ(ext[2], "BBB");
}

TEST(SaveDefinitions, RefusesTextsThatWouldNotReadBackAndKeepsTheFile) {
  TempDir dir;
  const std::string path = dir / "Quorva.dat";
  SaveDefinitions(path, kInitial);
  const struct {
    std::string text;
    const char* fragment;
  } cases[] = {
      {"a\"b", "ﾕｰｻﾞｰ定義5"},
      {"a\rb", "ﾕｰｻﾞｰ定義5"},
      {"a\nb", "ﾕｰｻﾞｰ定義5"},
      // The next start would refuse a file this large.
      {std::string(kMaxDefinitionsSize, 'x'), "長すぎます"},
  };
  for (const auto& c : cases) {
    UserExtensions texts = kInitial;
    // Index 4 counts from zero, while the message counts from one and so names number 5.
    texts[4] = c.text;
    try {
      SaveDefinitions(path, texts);
      // Cut to eight characters, as the last case would otherwise print its whole oversized text.
      ADD_FAILURE() << "saved " << c.text.substr(0, 8);
    } catch (const DefinitionsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_EQ(testing::Loaded(path), kInitial);
  }
}

TEST(SaveDefinitions, AFailedSaveLeavesNoFileAndNoLeftovers) {
  TempDir dir;
  const std::string path = dir / "missing-dir/Quorva.dat";
  try {
    SaveDefinitions(path, kInitial);
    ADD_FAILURE() << "saved into a missing directory";
  } catch (const DefinitionsError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  // Neither the missing folder nor a temporary file may have been created on the way to the error.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(SaveDefinitions, ReplacesTheFileWholeAndLeavesNoTemporary) {
  TempDir dir;
  const std::string path = dir.Write("Quorva.dat", "\"old\",B,C,D,E,F,G,H,I,J,K\r\n");
  SaveDefinitions(path, kInitial);
  EXPECT_EQ(testing::Loaded(path), kInitial);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace quorva
