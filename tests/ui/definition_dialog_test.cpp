// The definition dialog on a real browser core and a real Quorva.dat.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "browser/defs/ext_colours.h"
#include "browser/ui/definition_dialog.h"
#include "browser/ui/extension_box.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/twips.h"
#include "tests/defs/loaded.h"
#include "tests/ui/dialog_fixture.h"

namespace quorva {
namespace {

using testing::DiscardClosed;

// Drives the dialog with simulated keys and clicks, then checks what it shows, the bytes left in
// Quorva.dat and the browser's state. A typical test writes the file, calls Open(), types through
// Type(), presses a button, and runs DiscardClosed() before it asks whether the dialog is gone.
// The order matters: the texts are read as the dialog opens, so a save before Open() sets what the
// boxes show, while a save after it plays the part of another browser. The fixture's `dialog`
// becomes null once the closed dialog has really been deleted.
class DefinitionDialogTest : public testing::DialogTest<DefinitionDialog> {
 protected:
  std::string DefsPath() const { return fixture.root / "Quorva.dat"; }
  // Replaces the text of box k, counted from 1, because the first key overwrites the selection.
  // With empty keys nothing is pressed and the old text merely stays selected, so emptying a box
  // takes a Backspace as well.
  void Type(int k, const QString& keys) {
    ExtensionBox* box = dialog->TextBox(k);
    box->selectAll();
    QTest::keyClicks(box, keys);
  }
};

struct Place {
  const char* name;
  int left, top, width, height;  // twips
};

TEST_F(DefinitionDialogTest, ControlsStandWhereTheLayoutPutsThem) {
  const Place places[] = {
      {"Label4", 480, 120, 5295, 255},     {"Label1", 240, 720, 1335, 375},
      {"Text1", 1920, 600, 975, 495},      {"Label2", 3000, 720, 1335, 375},
      {"Text2", 4680, 600, 975, 495},      {"Label3", 240, 1320, 1335, 375},
      {"Text3", 1920, 1200, 975, 495},     {"Label5", 3000, 1320, 1335, 375},
      {"Text4", 4680, 1200, 975, 495},     {"Label7(0)", 240, 1920, 1335, 375},
      {"Text5", 1920, 1800, 975, 495},     {"Label7(2)", 3000, 1920, 1335, 375},
      {"Text6", 4680, 1800, 975, 495},     {"Label7(1)", 240, 2520, 1335, 375},
      {"Text7", 1920, 2400, 975, 495},     {"Label7(3)", 3000, 2520, 1335, 375},
      {"Text8", 4680, 2400, 975, 495},     {"Label6", 720, 3120, 5295, 255},
      {"Command1", 1800, 3600, 1455, 495}, {"Command2", 3360, 3600, 1335, 495},
  };
  Open();
  EXPECT_EQ(dialog->size(), QSize(426, 278));
  EXPECT_EQ(dialog->pos(), platform::TwipsPoint(2610, 3000));
  ExpectDialogOfTheOwner();
  for (const Place& p : places) {
    // The lookup goes by object name, so a number in brackets, as in "Label7(2)", is simply part
    // of the name.
    auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(p.name));
    ASSERT_NE(widget, nullptr) << p.name;
    EXPECT_EQ(widget->geometry(), platform::TwipsRect(p.left, p.top, p.width, p.height)) << p.name;
  }
}

TEST_F(DefinitionDialogTest, LabelsShowEachExtensionInItsRowColour) {
  // Listed in the order of the captions, which is not the order of the names: for k = 6 the entry
  // is labels[5], "Label7(2)", while "Label7(1)" carries caption 7. Label4 and Label6 are not
  // captions of a text box.
  const char* labels[] = {"Label1",    "Label2",    "Label3",    "Label5",
                          "Label7(0)", "Label7(2)", "Label7(1)", "Label7(3)"};
  Open();
  EXPECT_EQ(dialog->windowTitle(), u"定義画面"_qs);
  for (int k = 1; k <= 8; ++k) {
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(labels[k - 1]));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"ﾕｰｻﾞｰ定義%1"_qs.arg(k));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), platform::ToQColor(kExtColor[k - 1]))
        << labels[k - 1];
  }
  // The mask drops the vertical alignment bits, so that only the horizontal part is compared.
  EXPECT_EQ(dialog->TextBox(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(dialog->TextBox(2)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(DefinitionDialogTest, TabMovesThroughTheFieldsWithOkAfterTheFirst) {
  Open();
  QStringList order;
  QWidget* w = dialog->TextBox(1);
  // The focus chain is a ring, so the walk ends when it is back at the first text box. The inner
  // loop steps over widgets that Tab does not stop at, such as labels; without it their names
  // would end up in the order.
  do {
    order << w->objectName();
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
  } while (w != dialog->TextBox(1));
  EXPECT_EQ(order.join(u' '),
            u"Text1 Command1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Command2"_qs);
  EXPECT_EQ(dialog->focusWidget(), dialog->TextBox(1));  // where the focus is on opening
}

TEST_F(DefinitionDialogTest, OpensWithTheFileAsItIsNowAndSuspendsStacking) {
  // Written after the browser has started, so these texts can reach the boxes and the state only
  // if opening the dialog reads the file again. The row mixes an empty field, one with a space and
  // a comma inside its quotes, and long ones.
  SaveDefinitions(DefsPath(), {"EXE", "TXT", "JPEG2000", "", "a b,c", "F", "LONGEXT", "H"});
  Open();
  // SetUp() has already emptied the recorded calls, so this one comes from opening the dialog.
  EXPECT_EQ(fixture.placer.Take(), std::vector<std::string>{"drop"});
  EXPECT_EQ(browser->State().StackMode, Suspended);
  EXPECT_EQ(browser->State().UserExt[2], "JPEG2000");  // read into the state as it opens
  const char* shown[] = {"EXE", "TXT", "JPEG2000", "", "a b,c", "F", "LONGEXT", "H"};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(dialog->TextBox(k)->text().toStdString(), shown[k - 1]);
}

TEST_F(DefinitionDialogTest, OkWritesTheLineAndTheStateFollows) {
  SaveDefinitions(DefsPath(), {"LZH", "AAA", "JPEG2000", "CCC", "DDD", "EEE", "FFF", "GGG"});
  Open();
  Type(1, u"exe"_qs);
  // Types nothing and leaves "CCC" selected, for the Backspace that follows to delete.
  Type(4, u""_qs);
  QTest::keyClick(dialog->TextBox(4), Qt::Key_Backspace);  // emptied
  Type(7, u"document"_qs);
  QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);

  // Typed texts keep their case, the emptied box is written as a pair of quotes, and the untouched
  // fields, "JPEG2000" among them, come back whole. The line ends in CR LF.
  EXPECT_EQ(testing::FileBytes(DefsPath()),
            "\"exe\",\"AAA\",\"JPEG2000\",\"\",\"DDD\",\"EEE\",\"document\",\"GGG\"\r\n");
  const UserExtensions expected = {"exe", "AAA", "JPEG2000", "", "DDD", "EEE", "document", "GGG"};
  EXPECT_EQ(browser->State().UserExt, expected);
  EXPECT_TRUE(browser->State().NeedsRedraw);
  EXPECT_EQ(browser->State().StackMode, Normal);
  // A closed dialog is deleted by a posted event, so `dialog` is not expected to be null until
  // that event has been delivered.
  DiscardClosed();
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(DefinitionDialogTest, OkWithoutChangesWritesTheSameBytes) {
  // The first field is not valid UTF-8. Converting it to text and back would change its bytes, so
  // this fails if an untouched field is not written back as it was loaded.
  const std::string line = "\"\xB6\xDE\",\"AAA\",\"LONGER\",\"C\",\"D\",\"E\",\"F\",\"G\"\r\n";
  // Binary mode keeps the stream from translating the line end that is compared below.
  std::ofstream(DefsPath(), std::ios::binary) << line;
  Open();
  QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
  EXPECT_EQ(testing::FileBytes(DefsPath()), line);
}

TEST_F(DefinitionDialogTest, OpeningAgainKeepsWhatWasTyped) {
  Open();
  Type(2, u"BMP"_qs);
  // Changes the file behind the open dialog. If the second Open() read it again, the boxes would
  // show "1" and "2" in place of "LZH" and "BMP".
  SaveDefinitions(DefsPath(), {"1", "2", "3", "4", "5", "6", "7", "8"});
  DefinitionDialog* first = dialog;
  Open();
  EXPECT_EQ(dialog.data(), first);
  EXPECT_EQ(dialog->TextBox(2)->text(), u"BMP"_qs);
  EXPECT_EQ(dialog->TextBox(1)->text(), u"LZH"_qs);  // the file was not read again
  // One entry for each Open(): the second call drops the stacking again although it creates no new
  // dialog.
  EXPECT_EQ(fixture.placer.Take(), (std::vector<std::string>{"drop", "drop"}));
}

// Cancel and the close box both discard the dialog and save nothing; only
// Cancel ends the suspension of the stacking.
TEST_F(DefinitionDialogTest, CancelAndCloseBoxSaveNothing) {
  struct Case {
    const char* name;
    bool cancel;
    std::int16_t stackMode;
  };
  for (const Case& c : {Case{"cancel", true, Normal}, Case{"close box", false, Suspended}}) {
    SCOPED_TRACE(c.name);
    // Sets the file anew for each case, and with texts other than those the browser started with,
    // so that "X1" in the state below must have come from this opening.
    SaveDefinitions(DefsPath(), {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8"});
    const std::string before = testing::FileBytes(DefsPath());
    Open();
    Type(1, u"NEW"_qs);
    if (c.cancel) {
      QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    } else {
      dialog->close();
    }
    DiscardClosed();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(testing::FileBytes(DefsPath()), before);
    EXPECT_EQ(browser->State().UserExt[0], "X1");  // what the dialog read from the file
    EXPECT_EQ(browser->State().StackMode, c.stackMode);
  }
}

TEST_F(DefinitionDialogTest, EnterAndEscPressNeitherButton) {
  Open();
  const std::string before = testing::FileBytes(DefsPath());
  // A plain QDialog closes on Esc and may press a default button on Enter, so each key is tried
  // from a text box, where the user would press it.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QTest::keyClick(dialog->TextBox(3), key);
    // Carries out any pending deletion after each key, so a dialog that had closed would be caught
    // by the null check at once.
    DiscardClosed();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
  }
  EXPECT_EQ(testing::FileBytes(DefsPath()), before);
  EXPECT_EQ(browser->State().StackMode, Suspended);
}

// A screen reader is told a dialog named by its title, with each text box
// named by its caption.
TEST_F(DefinitionDialogTest, ToldAsADialogWithEachBoxNamedByItsCaption) {
  Open();
  QAccessibleInterface* told = QAccessible::queryAccessibleInterface(dialog);
  EXPECT_EQ(told->role(), QAccessible::Dialog);
  EXPECT_EQ(told->text(QAccessible::Name), u"定義画面"_qs);
  // Compares lists rather than counts, so a failure prints the object names of the controls
  // without a name. It covers the buttons as well as the text boxes.
  EXPECT_EQ(testing::UnnamedFocusable(dialog), QStringList());
  for (int k = 1; k <= 8; ++k) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(dialog->TextBox(k));
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Name), u"ﾕｰｻﾞｰ定義%1"_qs.arg(k));
  }
}

// Enter on a focused button presses it as a click does.
TEST_F(DefinitionDialogTest, EnterPressesTheFocusedButton) {
  const struct {
    const char* name;
    bool ok;
    Qt::Key key;
    const char* saved;  // Text1 in the file afterwards
  } cases[] = {{"OK", true, Qt::Key_Return, "NEW"}, {"Cancel", false, Qt::Key_Enter, "X1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveDefinitions(DefsPath(), {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8"});
    Open();
    Type(1, u"NEW"_qs);
    QPushButton* button = c.ok ? dialog->OkButton() : dialog->CancelButton();
    // The focus has to move off the text box first, since Enter pressed there does nothing.
    button->setFocus();
    QTest::keyClick(button, c.key);
    DiscardClosed();
    EXPECT_TRUE(dialog.isNull());
    // "NEW" in the file shows that OK saved; "X1" shows that Cancel left the file as it was.
    EXPECT_EQ(testing::Loaded(DefsPath())[0], c.saved);
    EXPECT_EQ(browser->State().StackMode, Normal);
  }
}

// Saving fails when Quorva.dat cannot be replaced; the user keeps the
// dialog and the texts, and the browser its old extensions.
TEST_F(DefinitionDialogTest, AFailedSaveSaysWhyAndKeepsTheDialogOpen) {
  Open();
  Type(1, u"EXE"_qs);
  std::filesystem::remove(DefsPath());
  // A directory standing under the file's name cannot be replaced by a file, so the save fails
  // whatever the permissions of the user running the test.
  std::filesystem::create_directory(DefsPath());
  QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);

  auto* box = dialog->findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(box->text().contains(QString::fromStdString(DefsPath())))
      << box->text().toStdString();
  // Had the dialog been closed behind the message, this would delete it, and the null check would
  // fail.
  DiscardClosed();
  ASSERT_FALSE(dialog.isNull());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->TextBox(1)->text(), u"EXE"_qs);
  EXPECT_EQ(browser->State().UserExt[0], "LZH");
  EXPECT_EQ(browser->State().StackMode, Suspended);
}

// Finds a button by its exact caption. Returns null if there is none, so callers check before
// clicking.
QPushButton* ButtonOf(QMessageBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons())
    if (button->text() == text) return qobject_cast<QPushButton*>(button);
  return nullptr;
}

// Another browser saved Quorva.dat while this dialog was open: OK asks
// before anything is overwritten, and each answer does what it says.
TEST_F(DefinitionDialogTest, OkAfterAnotherBrowserSavedAsksFirst) {
  const UserExtensions theirs = {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"};
  const struct {
    QString answer;
    bool dialogOpen;
    QString text1;        // Text1 afterwards
    std::string fileExt;  // the file's first text afterwards
  } cases[] = {
      {u"上書きする"_qs, false, u"EXE"_qs, "EXE"},
      {u"ﾌｧｲﾙから読み込む"_qs, true, u"B1"_qs, "B1"},
      {u"ｷｬﾝｾﾙ"_qs, true, u"EXE"_qs, "B1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    // Every case starts from the same file, since the one before left either "EXE" or "B1" in its
    // first field.
    SaveDefinitions(DefsPath(), testing::kExtensions);
    Open();
    Type(1, u"EXE"_qs);
    // Has to come after Open(), so that the file differs from what the dialog read.
    SaveDefinitions(DefsPath(), theirs);
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    auto* box = dialog->findChild<QMessageBox*>(u"FileChanged"_qs);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().contains(QString::fromStdString(DefsPath())));
    // The question alone must not have touched the file: the other browser's texts are still there
    // before an answer is given.
    EXPECT_EQ(testing::Loaded(DefsPath()), theirs);
    QPushButton* button = ButtonOf(box, c.answer);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    DiscardClosed();
    EXPECT_EQ(!dialog.isNull() && dialog->isVisible(), c.dialogOpen);
    // After overwriting, the dialog is gone and has no box to look at, so the text1 of that case
    // is not compared.
    if (c.dialogOpen) {
      EXPECT_EQ(dialog->TextBox(1)->text(), c.text1);
    }
    // Overwriting puts "EXE" in the file. Reading from the file brings "B1" into the box and
    // leaves the file alone; cancelling keeps "EXE" in the box and "B1" in the file.
    EXPECT_EQ(testing::Loaded(DefsPath())[0], c.fileExt);
    // A dialog left open would be reused by the next Open() without reading the file, and the next
    // case would start with this one's texts.
    if (dialog) dialog->close();
    DiscardClosed();
  }
}

TEST_F(DefinitionDialogTest, AFileThatCannotBeReadEndsTheBrowserWithTheReason) {
  // Removed only now because the browser has already started from it in SetUp(); the failure
  // belongs to the opening of the dialog.
  std::filesystem::remove(DefsPath());
  ::testing::internal::CaptureStderr();
  Open();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_NE(err.find(DefsPath()), std::string::npos) << err;
  QMessageBox* box = nullptr;
  // With no dialog to search for a child, the message is looked for among the application's
  // windows. Hidden boxes are passed over, as they tell the user nothing.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  EXPECT_TRUE(box->text().contains(QString::fromStdString(DefsPath())));
}

}  // namespace
}  // namespace quorva
