#include "browser/ui/drive_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFocusEvent>

#include "browser/ui/byte_text.h"
#include "browser/ui/focus_gain.h"

namespace quorva::ui {

DriveBox::DriveBox(QWidget* parent) : QComboBox(parent) {
  FollowProgramFocus();
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (onChoose) onChoose(RootAt(index));
  });
}

void DriveBox::ShowDrives(const std::vector<Drive>& drives) {
  clear();
  for (const Drive& drive : drives) addItem(DisplayText(drive.label), ToBytes(drive.root));
}

void DriveBox::ShowDrive(const std::string& root) {
  const int index = findData(ToBytes(root));
  if (index >= 0 && index != currentIndex()) setCurrentIndex(index);
}

std::string DriveBox::RootAt(int index) const {
  return FromBytes(itemData(index).toByteArray());
}

void DriveBox::Active() {
  if (onActive) onActive();
}

// The list takes the focus once shown; a reader is then told the current
// drive as its focused row, as a move to another row is told.
void DriveBox::showPopup() {
  QComboBox::showPopup();
  if (!QAccessible::isActive()) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!view()->isVisible() || currentIndex() < 0) return;
        QAccessibleEvent focus(view(), QAccessible::Focus);
        focus.setChild(currentIndex());
        QAccessible::updateAccessibility(&focus);
      },
      Qt::QueuedConnection);
}

// The drop-down list closing hands the focus back to the box it never left:
// that is no gaining of the focus, nor is coming back from another program.
void DriveBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (GainsFocus(*event)) Active();
}

// Key down and key press arrive here as one event; reporting it once is
// enough, as activity only suspends the stacking.
void DriveBox::keyPressEvent(QKeyEvent* event) {
  Active();
  QComboBox::keyPressEvent(event);
}

void DriveBox::keyReleaseEvent(QKeyEvent* event) {
  Active();
  QComboBox::keyReleaseEvent(event);
}

}  // namespace quorva::ui
