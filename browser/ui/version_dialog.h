#pragma once
// The version dialog Form1: the program's name, version and copyright.
// Modeless, at most one, no task-bar entry.

#include <QPointer>
#include <QWidget>

#include "browser/core/browser.h"

class QPushButton;

namespace quorva::ui {

class VersionDialog final : public QWidget {
 public:
  // OpenVersionDialog: suspends the main window's stacking, then brings the
  // open dialog to the front or makes one.
  static void Open(Browser& browser, QWidget* owner, QPointer<VersionDialog>& open);

  QPushButton* OkButton() const { return command1_; }

 private:
  VersionDialog(Browser& browser, QWidget* owner);
  QString BuildControls();

  Browser& browser_;
  QPushButton* command1_ = nullptr;
};

}  // namespace quorva::ui
