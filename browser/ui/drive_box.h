#pragma once
// The drive selector: a drop-down list of the drives. A drive the user
// chooses is reported, the one already shown too; gaining the focus (not
// back from its own drop-down list, a menu or another program) and every key
// down and up are reported as activity. Its open list is told to a reader
// with the current drive.

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

#include "browser/core/services.h"

namespace quorva::ui {

class DriveBox : public QComboBox {
 public:
  explicit DriveBox(QWidget* parent);

  std::function<void(const std::string& root)> onChoose;
  std::function<void()> onActive;

  void ShowDrives(const std::vector<Drive>& drives);
  void ShowDrive(const std::string& root);
  std::string RootAt(int index) const;

 protected:
  void showPopup() override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Active();
};

}  // namespace quorva::ui
