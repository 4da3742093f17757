// The binding of the main window's events: one line per event, each calling
// one operation of the core. Only signals that user actions fire are
// connected, so applying the model never feeds back.

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include "browser/ui/category_list.h"
#include "browser/ui/definition_dialog.h"
#include "browser/ui/directory_list.h"
#include "browser/ui/drive_box.h"
#include "browser/ui/file_page.h"
#include "browser/ui/main_window.h"
#include "browser/ui/mounted_drives.h"
#include "browser/ui/row_label.h"
#include "browser/ui/version_dialog.h"
#include "platform/files/directory_watcher.h"
#include "platform/files/mount_watcher.h"

namespace quorva::ui {

void MainWindow::BindEvents() {
  Browser& core = *browser_;
  connect(timer1_, &QTimer::timeout, this, &MainWindow::Tick);
  drive1_->onChoose = Forward([&core](const std::string& root) { core.SelectDrive(root); });
  drive1_->onActive = Forward([&core] { core.DriveSelectorActive(); });
  dir1_->onEnter = Forward([&core](const std::string& path) { core.EnterDirectory(path); });
  list1_->onChoose = Forward([&core](int row) { core.CategoryListClick(row); });
  list1_->onFocus = Forward([&core] { core.CategoryListFocus(); });
  for (int i = 0; i < kRowCount; ++i) {
    komoku_[i]->onClick = Forward([&core, i] { core.RowClick(i); });
    komoku_[i]->onDoubleClick = Forward([&core] { core.OpenSelected(); });
  }
  picture1_->onUp = Forward([&core] { core.RowUp(); });
  picture1_->onDown = Forward([&core] { core.RowDown(); });
  // Page Up and Page Down do what the arrows do, at the ends too, where the
  // arrows are disabled: the highlight still goes to the top row.
  picture1_->onPageUp = Forward([&core] { core.PageUp(); });
  picture1_->onPageDown = Forward([&core] { core.PageDown(); });
  picture1_->onHome = Forward([&core] { core.FirstRow(); });
  picture1_->onEnd = Forward([&core] { core.LastFile(); });
  picture1_->onOpen = Forward([&core] { core.OpenHighlighted(); });
  connect(command2_, &QPushButton::clicked, this, Forward([&core] { core.PageUp(); }));
  connect(command3_, &QPushButton::clicked, this, Forward([&core] { core.PageDown(); }));
  connect(check1_, &QCheckBox::clicked, this,
          Forward([&core](bool on) { core.TogglePreview(on); }));
  connect(check2_, &QCheckBox::clicked, this,
          Forward([&core](bool on) { core.TopmostBoxClick(on); }));
  connect(check3_, &QCheckBox::clicked, this,
          Forward([&core](bool on) { core.ExtendedViewClick(on); }));
  // A box changed by no click (Qt's own toggle) is brought back by the next
  // tick to what the core holds.
  for (QCheckBox* box : {check1_, check2_, check3_})
    connect(box, &QCheckBox::toggled, this, &MainWindow::Wake);
  connect(command9_, &QPushButton::clicked, this, Forward([this] { OpenDefinitionDialog(); }));
  connect(command10_, &QPushButton::clicked, this, Forward([&core] { core.StartHelp(); }));
  connect(command8_, &QPushButton::clicked, this, &MainWindow::ExitProgram);
  connect(command1_, &QPushButton::clicked, this, Forward([&core] { core.OpenSelected(); }));
  connect(findChild<QAction*>("joho_menu"), &QAction::triggered, this,
          Forward([this] { OpenVersionDialog(); }));
  connect(findChild<QAction*>("syuryou_menu"), &QAction::triggered, this, &MainWindow::ExitProgram);
  // Not an event of the window's definition: the shown directory changed on disk.
  connect(watcher_, &platform::DirectoryWatcher::changed, this,
          Forward([&core] { core.DirectoryContentsChanged(); }));
  // Nor is this: a drive mounted or unmounted.
  if (platform::MountWatcher* mounts = services_.mounts) {
    const auto follow = [&core, mounts] { core.MountsChanged(DrivesAt(mounts->MountPoints())); };
    connect(mounts, &platform::MountWatcher::changed, this, Forward(follow));
    follow();  // what changed since the drives were first listed, while Qt started
  }
}

// Closing a dialog in any way wakes the ticks too.
void MainWindow::WakeWhenClosed(QWidget* dialog) {
  if (dialog) connect(dialog, &QObject::destroyed, this, &MainWindow::Wake, Qt::UniqueConnection);
}

// Woken before the dialog's handler runs: the tick comes after it, from the
// event loop.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->window() != this) Wake();
      break;
    }
    default:
      break;
  }
  return false;
}

void MainWindow::OpenDefinitionDialog() {
  DefinitionDialog::Open(*browser_, this, definitionDialog_);
  WakeWhenClosed(definitionDialog_);
}

void MainWindow::OpenVersionDialog() {
  VersionDialog::Open(*browser_, this, versionDialog_);
  WakeWhenClosed(versionDialog_);
}

void MainWindow::ExitProgram() {
  StopTimer();
  services_.exitProgram();
}

}  // namespace quorva::ui
