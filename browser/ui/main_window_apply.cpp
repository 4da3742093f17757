// Copies the core's model onto the controls after each tick. Each value is
// compared with what was applied last, so an idle tick calls Qt for nothing.

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include "browser/ui/byte_text.h"
#include "browser/ui/category_list.h"
#include "browser/ui/directory_list.h"
#include "browser/ui/drive_box.h"
#include "browser/ui/file_page.h"
#include "browser/ui/main_window.h"
#include "browser/ui/picture_box.h"
#include "browser/ui/row_label.h"
#include "browser/ui/text_view.h"
#include "platform/files/directory_watcher.h"
#include "platform/widgets/colours.h"

namespace quorva::ui {

namespace {

void ShowChecked(QCheckBox* box, bool checked) {
  if (box->isChecked() != checked) box->setChecked(checked);
}

void ShowVisible(QWidget* widget, bool visible) {
  if (widget->isHidden() == visible) widget->setVisible(visible);
}

}  // namespace

void MainWindow::Apply() {
  const MainWindowModel& model = browser_->Model();
  if (applied_.all || applied_.drives != model.drives) {
    drive1_->ShowDrives(model.drives);
    applied_.drives = model.drives;
    applied_.drive1.clear();
  }
  if (applied_.drive1 != model.drive1) {
    drive1_->ShowDrive(model.drive1);
    applied_.drive1 = model.drive1;
  }
  ApplyDirectories(model);
  if (applied_.all || model.list1Revision != applied_.list1Revision) {
    list1_->ShowRows(model.list1Rows);
    applied_.list1Revision = model.list1Revision;
  }
  list1_->ShowSelected(model.list1Selected);
  ShowChecked(check1_, model.check1);
  ShowChecked(check2_, model.check2);
  ShowChecked(check3_, model.check3);
  ApplyArrow(command2_, model.command2Enabled);
  ApplyArrow(command3_, model.command3Enabled);
  ApplyRows(model);
  ApplyPreview(model);
  applied_.all = false;
}

void MainWindow::ApplyDirectories(const MainWindowModel& model) {
  if (applied_.all || model.dir1Revision != applied_.dir1Revision) {
    dir1_->ShowEntries(model.dir1Entries, model.dir1Path);
    picture1_->ShowFolder(DisplayText(model.dir1Path));
    applied_.dir1Revision = model.dir1Revision;
  }
  // Watched once its listing is in: adding a watch waits for a read of the
  // directory under way, which for a large one would hold the window back.
  if (model.dir1Path != applied_.watched && !browser_->ListingComing()) {
    watcher_->Watch(model.dir1Path);
    applied_.watched = model.dir1Path;
  }
}

// The down arrow is disabled for the tick after it paged, even when more
// files follow. The focus stays on it over that tick instead of moving to
// the next control, and moves on as Qt would move it only when the arrow is
// still disabled a tick later.
void MainWindow::ApplyArrow(QPushButton* arrow, bool enabled) {
  if (heldFocus_ == arrow) {
    heldFocus_ = nullptr;
    if (!enabled && arrow->hasFocus()) focusNextPrevChild(true);
  }
  if (arrow->isEnabled() == enabled) return;
  if (!enabled && arrow->hasFocus()) {
    heldFocus_ = arrow;
    holdingFocus_ = true;
  }
  arrow->setEnabled(enabled);
  holdingFocus_ = false;
}

void MainWindow::ApplyRows(const MainWindowModel& model) {
  const QPalette& palette = picture1_->palette();
  for (int i = 0; i < kRowCount; ++i) {
    const RowView& wanted = model.komoku[i];
    RowView& shown = applied_.komoku[i];
    if (applied_.all || shown.caption != wanted.caption) {
      picture1_->ShowCaption(i, DisplayText(wanted.caption));
      shown.caption = wanted.caption;
    }
    if (applied_.all || shown.userExt != wanted.userExt) {
      picture1_->ShowUserExtension(i, wanted.userExt);
      shown.userExt = wanted.userExt;
    }
    if (applied_.all || shown.back != wanted.back || shown.fore != wanted.fore) {
      komoku_[i]->SetColours(platform::ToQColor(wanted.back, palette),
                             platform::ToQColor(wanted.fore, palette));
      shown.back = wanted.back;
      shown.fore = wanted.fore;
    }
  }
  picture1_->ShowHighlight(browser_->State().HighlightRow);
}

void MainWindow::ApplyPreview(const MainWindowModel& model) {
  if (applied_.all || model.text1Revision != applied_.text1Revision) {
    text1_->SetText(model.text1.Shared());
    applied_.text1Revision = model.text1Revision;
  }
  ShowVisible(image1_, model.image1Visible);
  ShowVisible(picture2_, model.picture2Visible);
  ShowVisible(text1_, model.text1Visible);
}

}  // namespace quorva::ui
