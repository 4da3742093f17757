// QHelp: the help viewer. It reads no arguments, files or settings and
// writes nothing; each start opens one more window of its own.
#include <QApplication>
#include <QTimer>

#include "help/ui/help_window.h"
#include "platform/widgets/application_start.h"
#include "platform/widgets/fonts.h"

int main(int, char** argv) {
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
