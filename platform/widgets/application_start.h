#pragma once
// The start of both programs. Qt is given none of the command line, its own
// options included (--help and --version are answered before: see
// help_and_version.h), and a window system that cannot be reached ends the
// program with one line on stderr and status 1, not with Qt's abort.

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

namespace quorva::platform {

class ApplicationStart {
 public:
  // Chooses the platform and makes sure that its display can be reached;
  // when it cannot, says so and ends the program. Call first in main, with
  // argv[0].
  explicit ApplicationStart(const char* programPath);
  ApplicationStart(const ApplicationStart&) = delete;
  ApplicationStart& operator=(const ApplicationStart&) = delete;

  // The application object, made from the program's name and the chosen
  // platform alone. A platform plugin that cannot be loaded or started ends
  // the program as above. Must not outlive this object, which holds its
  // argument list.
  std::unique_ptr<QApplication> MakeApplication();

 private:
  std::string name_;    // the program's file name, for messages
  std::string plugin_;  // the platform plugin asked for; empty: Qt's default
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int argc_ = 0;
};

}  // namespace quorva::platform
