// The version dialog on a real browser core.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "browser/ui/version_dialog.h"
#include "platform/widgets/twips.h"
#include "tests/ui/dialog_fixture.h"

namespace quorva::ui {
namespace {

using testing::DiscardClosed;
using VersionDialogTest = testing::DialogTest<VersionDialog>;

// Opens the version dialog through the shared dialog fixture and checks its layout, its behaviour
// when opened again, the ways to close it and what a screen reader is told. Open() suspends the
// browser's StackMode, and pressing "OK !" by mouse or key sets it back to Normal. The tests look
// at that state and at the pointer to the dialog, which turns null once a closed dialog has been
// discarded. DiscardClosed() therefore has to run before the pointer is checked.
TEST_F(VersionDialogTest, ShowsNameVersionAndIconWhereTheLayoutPutsThem) {
  struct Control {
    const char* name;
    int left, top, width, height;  // twips
    const char* text;
  };
  const Control controls[] = {
      {"Picture1", 120, 120, 615, 495, ""},
      {"Label1", 840, 200, 2655, 375, "QuorvaExplorer "},
      {"Label2", 2520, 600, 975, 255, "Ver 1.1"},
      {"Label3", 720, 960, 2175, 255, nullptr},  // our copyright line
      {"Command1", 1200, 1320, 1455, 495, "OK !"},
  };
  Open();
  EXPECT_EQ(dialog->windowTitle(), u"ﾊﾞｰｼﾞｮﾝの情報"_qs);
  EXPECT_EQ(dialog->size(), QSize(243, 130));
  EXPECT_EQ(dialog->pos(), platform::TwipsPoint(3930, 3375));
  for (const Control& c : controls) {
    auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(c.name));
    // Stops the test here, because the lines below use the widget at once.
    ASSERT_NE(widget, nullptr) << c.name;
    EXPECT_EQ(widget->geometry(), platform::TwipsRect(c.left, c.top, c.width, c.height)) << c.name;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
    // A null text in the table leaves the comparison out. Label3 has one, and its line is checked
    // by its width and in the description below.
    if (c.text) {
      EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
    }
  }
  auto* label3 = dialog->findChild<QLabel*>(u"Label3"_qs);
  // The text must not be wider than its label, or its end would be cut off.
  EXPECT_LE(label3->fontMetrics().horizontalAdvance(label3->text()), label3->width());
  for (const char* blue : {"Label1", "Label2"})
    EXPECT_EQ(dialog->findChild<QLabel*>(QString::fromLatin1(blue))
                  ->palette()
                  .color(QPalette::WindowText),
              QColor(Qt::blue));
  auto* picture = dialog->findChild<QLabel*>(u"Picture1"_qs);
  EXPECT_EQ(picture->pixmap().size(), QSize(32, 32));
  EXPECT_EQ(picture->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  const Qt::WindowFlags flags = dialog->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  ExpectDialogOfTheOwner();
  // A reader opening it hears what its labels say.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Description),
            u"QuorvaExplorer Ver 1.1 (C) 2026 Quorva Team"_qs);
}

TEST_F(VersionDialogTest, OpeningAgainBringsTheSameDialogAndDropsTheMainWindowAgain) {
  Open();
  VersionDialog* first = dialog;
  Open();
  EXPECT_EQ(dialog.data(), first);
  // One "drop" for each Open(), so the second call lowers the main window again although the
  // dialog is already there.
  EXPECT_EQ(fixture.placer.Take(), (std::vector<std::string>{"drop", "drop"}));
  EXPECT_EQ(browser->State().StackMode, Suspended);
}

TEST_F(VersionDialogTest, OpeningAgainRestoresAMinimisedDialog) {
  Open();
  dialog->showMinimized();
  // Makes sure that the dialog really was minimised, or the checks after the second Open() would
  // prove nothing.
  ASSERT_TRUE(dialog->isMinimized());
  Open();
  EXPECT_FALSE(dialog->isMinimized());
  EXPECT_TRUE(dialog->isVisible());
}

// Only "OK !" ends the suspension; the close box just closes.
TEST_F(VersionDialogTest, OkAndTheCloseBoxBothDiscardIt) {
  struct Case {
    const char* name;
    bool ok;
    std::int16_t stackMode;
  };
  // The OK round leaves the mode Normal, so the Suspended expected after the close box can only
  // come from the second round's own Open().
  for (const Case& c : {Case{"OK", true, Normal}, Case{"close box", false, Suspended}}) {
    SCOPED_TRACE(c.name);
    Open();
    if (c.ok) {
      QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    } else {
      dialog->close();
    }
    DiscardClosed();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(browser->State().StackMode, c.stackMode);
    // Take() hands over what was recorded since the last call, so each round sees just the one
    // "drop" of its own Open().
    EXPECT_TRUE(fixture.placer.Take() == std::vector<std::string>{"drop"});
  }
}

// A screen reader is told a dialog named by its title, and Enter on the
// focused "OK !" presses it as a click does; Esc presses nothing.
TEST_F(VersionDialogTest, ToldAsADialogAndEnterPressesTheFocusedOk) {
  Open();
  QAccessibleInterface* told = QAccessible::queryAccessibleInterface(dialog);
  EXPECT_EQ(told->role(), QAccessible::Dialog);
  EXPECT_EQ(told->text(QAccessible::Name), u"ﾊﾞｰｼﾞｮﾝの情報"_qs);
  EXPECT_EQ(testing::UnnamedFocusable(dialog), QStringList());
  dialog->OkButton()->setFocus();
  QTest::keyClick(dialog->OkButton(), Qt::Key_Escape);
  // Had Esc closed the dialog, this would discard it and the pointer would be null.
  DiscardClosed();
  ASSERT_FALSE(dialog.isNull());
  EXPECT_EQ(browser->State().StackMode, Suspended);
  // Return is the main key and Enter the one on the number pad, and Qt reports them as different
  // keys. The first round uses the dialog that Esc left open. The second needs a new one, so the
  // button is looked up and focused again.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    Open();
    dialog->OkButton()->setFocus();
    QTest::keyClick(dialog->OkButton(), key);
    DiscardClosed();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(browser->State().StackMode, Normal);
  }
}

}  // namespace
}  // namespace quorva::ui
