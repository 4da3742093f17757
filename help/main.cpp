// QHelp: the help viewer. It reads no files or settings and writes nothing,
// and of its arguments only --help and --version; each start opens one more
// window of its own.
#include <QApplication>
#include <QTimer>

#include "help/ui/help_window.h"
#include "platform/widgets/application_start.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/help_and_version.h"

int main(int argc, char** argv) {
  quorva::platform::AnswerHelpOrVersion(
      argc, argv,
      {"QHelp", "ファイルブラウザー QuorvaExplorer のヘルプビューアーです。",
       "The help viewer of the QuorvaExplorer file browser."});
  quorva::platform::ApplicationStart start(argv[0]);
  const auto app = start.MakeApplication();
  quorva::platform::InstallJapaneseFonts();
  quorva::help::HelpWindow window;
  window.show();
  QTimer timer1;
  timer1.setObjectName("Timer1");
  QObject::connect(&timer1, &QTimer::timeout, &window, &quorva::help::HelpWindow::Tick);
  timer1.start(250);
  return app->exec();
}
