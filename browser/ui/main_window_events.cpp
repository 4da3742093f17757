// The binding of the main window's events: one line per event, each calling
// one operation of the core. Only signals that user actions fire are
// connected, so applying the model never feeds back.

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "browser/ui/definition_dialog.h"
#include "browser/ui/category_list.h"
#include "browser/ui/directory_list.h"
#include "browser/ui/drive_box.h"
#include "browser/ui/main_window.h"
#include "browser/ui/mounted_drives.h"
#include "browser/ui/row_label.h"
#include "browser/ui/version_dialog.h"
#include "platform/directory_watcher.h"
#include "platform/mount_watcher.h"

namespace quorva::ui {

void MainWindow::BindEvents() {
  Browser& core = *browser_;
  connect(timer1_, &QTimer::timeout, this, &MainWindow::Tick);
  drive1_->onChoose = [&core](const std::string& root) { core.SelectDrive(root); };
  drive1_->onActive = [&core] { core.DriveSelectorActive(); };
  dir1_->onEnter = [&core](const std::string& path) { core.EnterDirectory(path); };
  list1_->onChoose = [&core](int row) { core.CategoryListClick(row); };
  list1_->onFocus = [&core] { core.CategoryListFocus(); };
  for (int i = 0; i < kRowCount; ++i) {
    komoku_[i]->onClick = [&core, i] { core.RowClick(i); };
    komoku_[i]->onDoubleClick = [&core] { core.OpenSelected(); };
  }
  connect(command2_, &QPushButton::clicked, this, [&core] { core.PageUp(); });
  connect(command3_, &QPushButton::clicked, this, [&core] { core.PageDown(); });
  connect(check1_, &QCheckBox::clicked, this, [&core](bool on) { core.TogglePreview(on); });
  connect(check2_, &QCheckBox::clicked, this, [&core](bool on) { core.TopmostBoxClick(on); });
  connect(check3_, &QCheckBox::clicked, this, [&core](bool on) { core.ExtendedViewClick(on); });
  connect(command9_, &QPushButton::clicked, this, &MainWindow::OpenDefinitionDialog);
  connect(command10_, &QPushButton::clicked, this, [&core] { core.StartHelp(); });
  connect(command8_, &QPushButton::clicked, this, &MainWindow::ExitProgram);
  connect(command1_, &QPushButton::clicked, this, [&core] { core.OpenSelected(); });
  connect(findChild<QAction*>("joho_menu"), &QAction::triggered, this,
          &MainWindow::OpenVersionDialog);
  connect(findChild<QAction*>("syuryou_menu"), &QAction::triggered, this, &MainWindow::ExitProgram);
  // Not an event of the window's definition: the shown directory changed on disk.
  connect(watcher_, &platform::DirectoryWatcher::changed, this,
          [&core] { core.DirectoryContentsChanged(); });
  // Nor is this: a drive mounted or unmounted.
  if (platform::MountWatcher* mounts = services_.mounts) {
    const auto follow = [&core, mounts] { core.MountsChanged(DrivesAt(mounts->MountPoints())); };
    connect(mounts, &platform::MountWatcher::changed, this, follow);
    follow();  // what changed since the drives were first listed, while Qt started
  }
}

void MainWindow::OpenDefinitionDialog() {
  DefinitionDialog::Open(*browser_, definitionDialog_);
}

void MainWindow::OpenVersionDialog() {
  VersionDialog::Open(*browser_, versionDialog_);
}

void MainWindow::ExitProgram() {
  timer1_->stop();
  services_.exitProgram();
}

}  // namespace quorva::ui
