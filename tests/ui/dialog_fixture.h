#pragma once
// A dialog opened on a browser core that was started on recording services
// and a real Quorva.dat.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include "tests/core/fakes.h"

namespace quorva::testing {

// Deletes what close() left for the event loop to delete.
inline void DiscardClosed() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The controls of a window that Tab reaches and a screen reader could not
// name.
inline QStringList UnnamedFocusable(QWidget* window) {
  QStringList unnamed;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    if (QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
      unnamed << w->objectName();
  }
  return unnamed;
}

template <typename Dialog>
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    browser = &fixture.Start();
    fixture.placer.Take();
    owner.winId();
  }
  void TearDown() override {
    if (dialog) dialog->close();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(w)) w->deleteLater();
    DiscardClosed();
  }
  // The dialog, if it opened, is in `dialog`.
  void Open() { Dialog::Open(*browser, &owner, dialog); }

  // Told to the window manager as a dialog of the main window.
  void ExpectDialogOfTheOwner() const {
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), owner.windowHandle());
  }

  QWidget owner;  // stands for the main window
  BrowserFixture fixture;
  Browser* browser = nullptr;
  QPointer<Dialog> dialog;
};

}  // namespace quorva::testing
