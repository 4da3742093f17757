// The main window alone, for the click-to-paint figure. "rest" runs it as
// the browser runs; "tick" also ticks it every millisecond, as the browser
// did before its ticks could rest. Both sides then share everything else.

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <string_view>

#include "bench/null_services.h"
#include "browser/core/directory_reader.h"
#include "browser/ui/main_window.h"
#include "platform/files/program_directory.h"
#include "platform/widgets/fonts.h"

int main(int argc, char** argv) {
  const bool tick = argc > 1 && std::string_view(argv[1]) == "tick";
  QApplication app(argc, argv);
  quorva::platform::InstallJapaneseFonts();
  quorva::bench::NullServices null;
  null.directory = std::filesystem::current_path().string();
  quorva::FileSystemDirectoryReader reader;
  quorva::ui::MainWindow window(quorva::ui::WindowServices{null, null, null, reader,
                                                           quorva::platform::ProgramDirectory(), "",
                                                           [] { QCoreApplication::exit(0); }});
  window.StartUp();
  window.show();
  window.StartTimer();
  QTimer always;
  always.setInterval(1);
  always.setTimerType(Qt::PreciseTimer);
  QObject::connect(&always, &QTimer::timeout, &window, &quorva::ui::MainWindow::Tick);
  if (tick) always.start();
  return app.exec();
}
