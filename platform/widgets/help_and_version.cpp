/*
 * Builds the answer as a plain string, apart from printing it and ending the process. The first
 * function depends only on its arguments; the second gives it the environment's locale and turns
 * the result into output and an exit status.
 */
#include "platform/widgets/help_and_version.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/widgets/message_language.h"

namespace quorva::platform {

std::optional<std::string> HelpOrVersionAnswer(int argc, const char* const* argv,
                                               const ProgramSummary& program,
                                               std::string_view locale) {
  const bool japanese = IsJapanese(locale);
  const std::string name(program.name);
  // The scan starts after the program's name and the first match wins: "--version --help" gives
  // the version, and arguments before a match are passed over.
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
  // Output is buffered, so a full disk may show only at the flush; both calls must succeed before
  // status 0 is given.
  if (std::fputs(answer->c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    const std::string name(program.name);
    const std::string what = Said("標準出力に書けません", "cannot write to standard output");
    std::fprintf(stderr, "%s: %s: %s\n", name.c_str(), what.c_str(), std::strerror(errno));
    std::exit(1);
  }
  std::exit(0);
}

}  // namespace quorva::platform
