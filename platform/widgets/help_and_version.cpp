#include "platform/widgets/help_and_version.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quorva::platform {

namespace {

// ja, ja_JP, ja_JP.UTF-8, ja_JP@... but not another language that starts
// with the same letters.
bool IsJapanese(std::string_view locale) {
  return locale.starts_with("ja") && (locale.size() == 2 || std::strchr("_.@", locale[2]));
}

// The locale the C library takes messages from: LC_ALL, else LC_MESSAGES,
// else LANG, the first one set and not empty.
std::string_view MessageLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

std::optional<std::string> HelpOrVersionAnswer(int argc, const char* const* argv,
                                               const ProgramSummary& program,
                                               std::string_view locale) {
  const bool japanese = IsJapanese(locale);
  const std::string name(program.name);
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--version") {
      return name + " (QuorvaExplorer) " + (japanese ? "バージョン " : "version ") +
             QUORVA_VERSION + "\n";
    }
    if (argument == "--help") {
      return (japanese ? "使い方: " : "Usage: ") + name + " [--help | --version]\n" +
             std::string(japanese ? program.japanese : program.english) +
             (japanese ? "ほかの引数は読みません。\n" : " Other arguments are ignored.\n");
    }
  }
  return std::nullopt;
}

void AnswerHelpOrVersion(int argc, char** argv, const ProgramSummary& program) {
  const auto answer = HelpOrVersionAnswer(argc, argv, program, MessageLocale());
  if (!answer) return;
  if (std::fputs(answer->c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    const std::string name(program.name);
    std::fprintf(stderr, "%s: 標準出力に書けません: %s\n", name.c_str(), std::strerror(errno));
    std::exit(1);
  }
  std::exit(0);
}

}  // namespace quorva::platform
