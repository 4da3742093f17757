// Quorva11: the browser's main window over the core, with the real services.

#include <QApplication>

#include "browser/ui/desktop_services.h"
#include "browser/ui/main_window.h"
#include "browser/ui/mounted_drives.h"
#include "browser/ui/posix_directories.h"
#include "platform/files/config_directory.h"
#include "platform/files/mount_watcher.h"
#include "platform/files/mounts.h"
#include "platform/files/program_directory.h"
#include "platform/launch/prompt_end.h"
#include "platform/launch/standard_descriptors.h"
#include "platform/widgets/application_start.h"
#include "platform/widgets/fatal_error.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/help_and_version.h"
#include "platform/widgets/loop_end_request.h"

namespace {

// The window over drives and directories, until the event loop ends.
int RunWindow(quorva::ui::MountedDrives& drives,
              quorva::ui::PosixDirectories& directories) {
  // The main window is never shown after a failure here; closing the
  // message ends with status 1.
  std::string programDirectory;
  try {
    programDirectory = quorva::platform::ProgramDirectory();
  } catch (const std::runtime_error& error) {
    quorva::platform::EndWithError(error.what());
    return QApplication::exec();
  }
  quorva::ui::DesktopOpener opener;
  quorva::ui::CompanionHelpStarter help(programDirectory);
  quorva::platform::MountWatcher mounts;
  quorva::ui::MainWindow window({opener, help, drives, directories, programDirectory,
                                 quorva::platform::ConfigDirectory(),
                                 [] { QCoreApplication::exit(0); }, &mounts});
  try {
    window.StartUp();
  } catch (const quorva::DefinitionsError& error) {
    quorva::platform::EndWithError(error.what());
    return QApplication::exec();
  }
  window.show();
  // The user's own file passed over is said once, as the save would.
  const quorva::BrowserState& state = window.Core().State();
  const std::string notice = quorva::DefinitionsNotice({state.DefsPath, state.OwnDefsPath});
  if (!notice.empty()) quorva::platform::ShowWarning(notice);
  window.StartTimer();
  return QApplication::exec();
}

[[noreturn]] void RunBrowser(char** argv) {
  quorva::platform::ApplicationStart start(argv[0]);
  // The directory the browser opens on is read while Qt starts and the
  // window is built.
  quorva::ui::MountedDrives drives(quorva::platform::ReadBrowsableMountPoints());
  quorva::ui::PosixDirectories directories;
  directories.ReadAhead(drives.ProcessDirectory());
  // The menu stays in the window, where the layout has room for it, even
  // on desktops that offer a global menu bar.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  auto app = start.MakeApplication();
  quorva::platform::InstallJapaneseFonts();
  auto closing = quorva::platform::EndLoopWhenReadable(quorva::platform::ClosingRequests());
  const int status = RunWindow(drives, directories);
  closing.reset();
  // The windows and the X connection go before the end is told, and what
  // the workers hold is left as it is: a thread still waiting on a disk
  // then keeps nothing on screen and holds up nothing.
  app.reset();
  quorva::platform::EndWindowProcess(status);
}

}  // namespace

// Quorva.dat is saved when OK is pressed, so nothing is left to do once the
// event loop has ended: the program ends then, even while a worker still
// waits on a dead disk.
int main(int argc, char** argv) {
  quorva::platform::OwnStandardDescriptors();
  quorva::platform::AnswerHelpOrVersion(
      argc, argv,
      {"Quorva11", "起動したフォルダーのファイルを一覧するファイルブラウザー QuorvaExplorer です。",
       "QuorvaExplorer, a file browser that lists the files of the folder it starts in."});
  quorva::platform::RunEndingPromptly([argv] { RunBrowser(argv); });
}
