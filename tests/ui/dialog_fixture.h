#pragma once
// A dialog opened on a browser core that was started on recording services
// and a real Quorva.dat.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "tests/core/fakes.h"

namespace quorva::testing {

// Deletes what close() left for the event loop to delete.
inline void DiscardClosed() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename Dialog>
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    browser = &fixture.Start();
    fixture.placer.Take();
  }
  void TearDown() override {
    if (dialog) dialog->close();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(w)) w->deleteLater();
    DiscardClosed();
  }
  // The dialog, if it opened, is in `dialog`.
  void Open() { Dialog::Open(*browser, dialog); }

  BrowserFixture fixture;
  Browser* browser = nullptr;
  QPointer<Dialog> dialog;
};

}  // namespace quorva::testing
