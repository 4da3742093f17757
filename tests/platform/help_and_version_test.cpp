// --help and --version: which argument is answered, and in which language.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/help_and_version.h"

namespace quorva::platform {
namespace {

const ProgramSummary kProgram{"Prog", "日本語の説明。", "The English summary."};
// The summary is followed at once by the fixed sentence, while the English text below puts a space
// between the two.
const std::string kJapaneseHelp =
    "使い方: Prog [--help | --version]\n日本語の説明。ほかの引数は読みません。\n";
const std::string kEnglishHelp =
    "Usage: Prog [--help | --version]\nThe English summary. Other arguments are ignored.\n";
const std::string kJapaneseVersion = "Prog (QuorvaExplorer) バージョン " QUORVA_VERSION "\n";
const std::string kEnglishVersion = "Prog (QuorvaExplorer) version " QUORVA_VERSION "\n";

struct AnswerCase {
  const char* name;
  std::vector<const char*> args;  // after the program's name
  const char* locale;
  // Empty when no option is answered, which differs from an empty text.
  std::optional<std::string> answer;
};

// Must stay below the strings above: it copies them during start-up, and globals of one source
// file are initialised from top to bottom.
const AnswerCase kCases[] = {
    {"no arguments", {}, "ja_JP.UTF-8", {}},
    {"other arguments, Qt's among them", {"-platform", "offscreen", "-h", "extra"}, "C", {}},
    {"help in a Japanese locale", {"--help"}, "ja_JP.UTF-8", kJapaneseHelp},
    {"help in the bare Japanese locale", {"--help"}, "ja", kJapaneseHelp},
    {"help in an English locale", {"--help"}, "en_GB.UTF-8", kEnglishHelp},
    {"help without a locale", {"--help"}, "", kEnglishHelp},
    {"a language that begins like Japanese is not it", {"--help"}, "jam_JM", kEnglishHelp},
    {"version", {"--version"}, "ja_JP.eucJP", kJapaneseVersion},
    {"version in the C locale", {"--version"}, "C", kEnglishVersion},
    {"the first of the two after other arguments",
     {"x", "--version", "--help"},
     "C",
     kEnglishVersion},
    {"a near miss is another argument", {"-help", "--versions", "--help=x"}, "C", {}},
};

// The arguments are searched in order, so x, --version, --help gives the version. Only the
// language part of the locale counts: ja and ja_JP.eucJP are Japanese, while jam_JM, C and an
// empty locale get English.
TEST(HelpAndVersion, AnswersTheFirstOptionInTheLocalesLanguage) {
  for (const AnswerCase& c : kCases) {
    // The program's name takes the first place, as in main. No null entry follows the arguments,
    // so the count alone marks their end.
    std::vector<const char*> argv{"/usr/bin/Prog"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(HelpOrVersionAnswer(int(argv.size()), argv.data(), kProgram, c.locale), c.answer)
        << c.name;
  }
}

}  // namespace
}  // namespace quorva::platform
