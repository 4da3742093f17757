#pragma once
// --help and --version, answered on standard output before the window system
// is reached, as manual pages and packaging tools expect of a program. Every
// other argument is left alone.

#include <optional>
#include <string>
#include <string_view>

namespace quorva::platform {

struct ProgramSummary {
  std::string_view name;      // the command, e.g. "Quorva11"
  std::string_view japanese;  // what the program is, one sentence each
  std::string_view english;
};

// The answer to the first --help or --version among the arguments after the
// program's name, in Japanese when the locale named is Japanese and in
// English otherwise; nothing when neither option is given.
std::optional<std::string> HelpOrVersionAnswer(int argc, const char* const* argv,
                                               const ProgramSummary& program,
                                               std::string_view locale);

// When --help or --version is asked for, prints the answer in the language
// of the locale's messages and ends the program: status 0, or 1 when
// standard output cannot be written. Call first in main.
void AnswerHelpOrVersion(int argc, char** argv, const ProgramSummary& program);

}  // namespace quorva::platform
