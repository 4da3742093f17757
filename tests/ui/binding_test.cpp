// Each control event runs the one operation it is bound to, and the controls
// without an operation change nothing.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "browser/ui/definition_dialog.h"
#include "browser/ui/extension_box.h"
#include "browser/ui/version_dialog.h"
#include "platform/files/directory_watcher.h"
#include "platform/files/mount_watcher.h"
#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

// What the bound operations leave behind, to compare before and after.
auto Trace(const BrowserState& s, const MainWindowModel& m, const FakeOpener& o, const FakeHelp& h,
           int exits) {
  // make_tuple copies the values, so a trace taken before an event keeps them while the live state
  // moves on. A tuple of references would compare the state with itself.
  return std::make_tuple(s.SelectedRow, s.TopIndex, s.PreviewOn, s.NeedsRedraw, s.StackMode,
                         m.check2, m.check3, m.drive1, m.dir1Path, m.list1Selected, o.opened,
                         h.starts, exits);
}

// One row of the table: the label shown on failure, the event to send and the check of its effect.
// Both functions are handed the fixture, because the table is built at namespace scope, before a
// test has one.
struct Binding {
  const char* event;
  std::function<void(WindowTest&)> act;
  std::function<void(WindowTest&)> expect;
};

// Whether a dialog of this kind is shown.
template <typename Dialog>
bool Shown() {
  // Hidden windows are in this list too, so the cast alone would also find a dialog that was made
  // but is not on the screen.
  const auto windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(),
                     [](QWidget* w) { return dynamic_cast<Dialog*>(w) && w->isVisible(); });
}

// What a screen reader's action on a control does.
void Act(QWidget* widget, const QString& action) {
  QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
  // A failed ASSERT leaves this helper only, and the caller goes on. An action the control does
  // not list fails here under its own name, not later as a missing effect.
  ASSERT_TRUE(control && control->actionInterface());
  ASSERT_TRUE(control->actionInterface()->actionNames().contains(action));
  control->actionInterface()->doAction(action);
}

// A reader's press on an item of the file page.
void ActOnItem(QWidget* page, int row) {
  // Rows count from 0 at the top of the page. A row past its end has no item and fails the check
  // below.
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(page)->child(row);
  ASSERT_TRUE(item && item->actionInterface());
  item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void Key(WindowTest& t, const char* control, Qt::Key key) {
  // The key goes straight to the named widget, whether or not it has the focus, so a row that uses
  // this tests the key handling and not the focus order.
  QTest::keyClick(t.Find<QWidget>(control), key);
}

// Down one page, with the redraw it asked for already done.
void PageDownFirst(WindowTest& t) {
  // Called on the core, so no control's event is mixed into the case. With 30 files TopIndex goes
  // from 0 to 10. The ticks then use up the redraw, so a NeedsRedraw found true later was set by
  // the event under test.
  t.window->Core().PageDown();
  t.Tick(2);
}

const Binding kBindings[] = {
    {"Command3 click: PageDown", [](WindowTest& t) { t.Click(t.Find<QWidget>("Command3")); },
     [](WindowTest& t) { EXPECT_EQ(t.State().TopIndex, 10); }},
    {"Command2 click: PageUp",
     [](WindowTest& t) {
       // On the first page TopIndex is 0 already, and the check would pass even if the click did
       // nothing.
       PageDownFirst(t);
       t.Tick();
       t.Click(t.Find<QWidget>("Command2"));
     },
     [](WindowTest& t) { EXPECT_EQ(t.State().TopIndex, 0); }},
    {"Komoku(5) click: RowClick(5)", [](WindowTest& t) { t.Click(t.Row(5)); },
     [](WindowTest& t) { EXPECT_EQ(t.State().SelectedRow, 5); }},
    {"Komoku(2) double click: OpenSelected", [](WindowTest& t) { t.DoubleClick(t.Row(2)); },
     [](WindowTest& t) {
       // TopIndex 0 plus row 2 gives f02.dat. The whole list is compared, so opening the file
       // twice, once for each press of the double click, would fail.
       EXPECT_EQ(t.opener.opened, std::vector<std::string>{t.dir / "f02.dat"});
     }},
    {"Command1 click: OpenSelected", [](WindowTest& t) { t.Click(t.Find<QWidget>("Command1")); },
     [](WindowTest& t) {
       // No row was clicked, so this is the row selected on opening, row 0.
       EXPECT_EQ(t.opener.opened, std::vector<std::string>{t.dir / "f00.dat"});
     }},
    {"Check1 click: TogglePreview", [](WindowTest& t) { t.Click(t.Find<QWidget>("Check1")); },
     [](WindowTest& t) { EXPECT_TRUE(t.State().PreviewOn); }},
    {"Check2 click: TopmostBoxClick", [](WindowTest& t) { t.Click(t.Find<QWidget>("Check2")); },
     [](WindowTest& t) { EXPECT_TRUE(t.Model().check2); }},
    {"Check3 click: the box only", [](WindowTest& t) { t.Click(t.Find<QWidget>("Check3")); },
     [](WindowTest& t) { EXPECT_TRUE(t.Model().check3); }},
    {"Command9 click: OpenDefinitionDialog",
     [](WindowTest& t) { t.Click(t.Find<QWidget>("Command9")); },
     [](WindowTest& t) {
       // The check runs while the dialog is still up: the click must show it and return, as a
       // dialog that ran its own loop would hold the test inside act.
       EXPECT_EQ(t.State().StackMode, Suspended);
       EXPECT_TRUE(Shown<DefinitionDialog>());
     }},
    {"Command10 click: StartHelp", [](WindowTest& t) { t.Click(t.Find<QWidget>("Command10")); },
     [](WindowTest& t) { EXPECT_EQ(t.help.starts, 1); }},
    {"Command8 click: ExitProgram", [](WindowTest& t) { t.Click(t.Find<QWidget>("Command8")); },
     [](WindowTest& t) { EXPECT_EQ(t.exits, 1); }},
    {"joho_menu chosen: OpenVersionDialog",
     [](WindowTest& t) { t.Find<QAction>("joho_menu")->trigger(); },
     [](WindowTest& t) {
       EXPECT_EQ(t.State().StackMode, Suspended);
       EXPECT_TRUE(Shown<VersionDialog>());
     }},
    {"syuryou_menu chosen: ExitProgram",
     [](WindowTest& t) { t.Find<QAction>("syuryou_menu")->trigger(); },
     [](WindowTest& t) { EXPECT_EQ(t.exits, 1); }},
    {"List1 click: CategoryListClick",
     [](WindowTest& t) {
       PageDownFirst(t);
       auto* list = t.Find<QListWidget>("List1");
       // visualItemRect answers in the viewport's coordinates, so the click has to be sent to the
       // viewport and not to the list around it.
       QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                         list->visualItemRect(list->item(2)).center());
     },
     [](WindowTest& t) {
       EXPECT_EQ(t.Model().list1Selected, 2);
       EXPECT_EQ(t.State().TopIndex, 0);
       // Still true because no tick has run since the click; a tick would draw the page and clear
       // it.
       EXPECT_TRUE(t.State().NeedsRedraw);
     }},
    {"List1 selection moved by the keyboard: CategoryListClick",
     [](WindowTest& t) {
       PageDownFirst(t);
       QTest::keyClick(t.Find<QWidget>("List1"), Qt::Key_Down);
     },
     [](WindowTest& t) {
       EXPECT_EQ(t.Model().list1Selected, 1);
       EXPECT_EQ(t.State().TopIndex, 0);
       EXPECT_TRUE(t.State().NeedsRedraw);
     }},
    {"List1 gains the focus: CategoryListFocus",
     [](WindowTest& t) {
       PageDownFirst(t);
       t.Find<QWidget>("List1")->setFocus(Qt::TabFocusReason);
     },
     [](WindowTest& t) {
       // Gaining the focus brings the page back to its first row as a click does, but asks for no
       // redraw. That is the difference between the two operations, and it shows only because
       // PageDownFirst left NeedsRedraw false.
       EXPECT_EQ(t.State().TopIndex, 0);
       EXPECT_FALSE(t.State().NeedsRedraw);
     }},
    {"Dir1 Enter on a subdirectory: EnterDirectory",
     [](WindowTest& t) {
       t.SetDir1Row(t.Dir1Count() - 1);  // the last subdirectory, "sub"
       QTest::keyClick(t.Dir1(), Qt::Key_Return);
     },
     [](WindowTest& t) { EXPECT_EQ(t.Model().dir1Path, t.dir / "sub"); }},
    {"Drive1 chosen by the keyboard: SelectDrive",
     [](WindowTest& t) { QTest::keyClick(t.Find<QWidget>("Drive1"), Qt::Key_Down); },
     [](WindowTest& t) { EXPECT_EQ(t.Model().drive1, t.drives.drives[1].root); }},
    {"Picture1 Down: RowDown", [](WindowTest& t) { Key(t, "Picture1", Qt::Key_Down); },
     [](WindowTest& t) { EXPECT_EQ(t.State().SelectedRow, 1); }},
    {"Picture1 Up on a later page: RowUp",
     [](WindowTest& t) {
       PageDownFirst(t);
       Key(t, "Picture1", Qt::Key_Up);
     },
     [](WindowTest& t) {
       // From file 10 (TopIndex 10, row 0) one step up is file 9, which is not on this page: the
       // page turns back to TopIndex 0 and the highlight lands on row 9.
       EXPECT_EQ(t.State().TopIndex, 0);
       EXPECT_EQ(t.State().SelectedRow, 9);
     }},
    {"Picture1 PageDown: PageDown", [](WindowTest& t) { Key(t, "Picture1", Qt::Key_PageDown); },
     [](WindowTest& t) { EXPECT_EQ(t.State().TopIndex, 10); }},
    {"Picture1 PageUp: PageUp",
     [](WindowTest& t) {
       PageDownFirst(t);
       Key(t, "Picture1", Qt::Key_PageUp);
     },
     [](WindowTest& t) { EXPECT_EQ(t.State().TopIndex, 0); }},
    {"Picture1 Home: FirstRow",
     [](WindowTest& t) {
       // Both values are moved off 0 first, the page to 10 and the row to 4, so that the check
       // sees Home reset each of them.
       PageDownFirst(t);
       t.Click(t.Row(4));
       Key(t, "Picture1", Qt::Key_Home);
     },
     [](WindowTest& t) {
       EXPECT_EQ(t.State().TopIndex, 0);
       EXPECT_EQ(t.State().SelectedRow, 0);
     }},
    {"Picture1 End: LastFile", [](WindowTest& t) { Key(t, "Picture1", Qt::Key_End); },
     [](WindowTest& t) {
       // The last of 30 files is number 29, and 10 + 19 = 29: the page stays on a step of 10
       // instead of ending with the last file in its bottom row.
       EXPECT_EQ(t.State().TopIndex, 10);
       EXPECT_EQ(t.State().SelectedRow, 19);
     }},
    {"Picture1 Enter: OpenHighlighted",
     [](WindowTest& t) {
       t.Click(t.Row(2));
       t.Tick();
       Key(t, "Picture1", Qt::Key_Return);
     },
     [](WindowTest& t) {
       EXPECT_EQ(t.opener.opened, std::vector<std::string>{t.dir / "f02.dat"});
     }},
    {"Command3 Enter: PageDown", [](WindowTest& t) { Key(t, "Command3", Qt::Key_Return); },
     [](WindowTest& t) { EXPECT_EQ(t.State().TopIndex, 10); }},
    {"Command1 Enter on the keypad: OpenSelected",
     [](WindowTest& t) {
       // Qt gives the keypad's key a code of its own, Key_Enter, and sets KeypadModifier. A
       // handler that knew Key_Return alone, or refused any modifier, would miss it.
       QTest::keyClick(t.Find<QWidget>("Command1"), Qt::Key_Enter, Qt::KeypadModifier);
     },
     [](WindowTest& t) {
       EXPECT_EQ(t.opener.opened, std::vector<std::string>{t.dir / "f00.dat"});
     }},
    {"Command3 pressed by a screen reader: PageDown",
     [](WindowTest& t) {
       Act(t.Find<QWidget>("Command3"), QAccessibleActionInterface::pressAction());
     },
     [](WindowTest& t) { EXPECT_EQ(t.State().TopIndex, 10); }},
    {"Check1 toggled by a screen reader: TogglePreview",
     [](WindowTest& t) {
       // This has to end in the same operation as a click. A plain toggle() of the box runs none,
       // as ABoxChangedWithoutAClickShowsWhatTheCoreHoldsAgain shows.
       Act(t.Find<QWidget>("Check1"), QAccessibleActionInterface::toggleAction());
     },
     [](WindowTest& t) { EXPECT_TRUE(t.State().PreviewOn); }},
    {"Check2 toggled by a screen reader: TopmostBoxClick",
     [](WindowTest& t) {
       Act(t.Find<QWidget>("Check2"), QAccessibleActionInterface::toggleAction());
     },
     [](WindowTest& t) { EXPECT_TRUE(t.Model().check2); }},
    {"Komoku(4) pressed by a screen reader: RowClick(4)",
     [](WindowTest& t) { ActOnItem(t.Find<QWidget>("Picture1"), 4); },
     [](WindowTest& t) { EXPECT_EQ(t.State().SelectedRow, 4); }},
    {"List1 row chosen by a screen reader: CategoryListClick",
     [](WindowTest& t) {
       PageDownFirst(t);
       QAccessibleInterface* list = QAccessible::queryAccessibleInterface(t.Find<QWidget>("List1"));
       ASSERT_TRUE(list && list->tableInterface());
       // The selection changes here with neither mouse nor key, so the operation must hang on the
       // selection itself.
       list->tableInterface()->selectRow(2);
     },
     [](WindowTest& t) {
       EXPECT_EQ(t.Model().list1Selected, 2);
       EXPECT_EQ(t.State().TopIndex, 0);
       EXPECT_TRUE(t.State().NeedsRedraw);
     }},
    {"Drive1 gains the focus: DriveSelectorActive",
     [](WindowTest& t) { t.Find<QWidget>("Drive1")->setFocus(Qt::TabFocusReason); },
     [](WindowTest& t) { EXPECT_EQ(t.State().StackMode, Suspended); }},
};

TEST_F(WindowTest, EachEventRunsItsOperation) {
  for (const Binding& binding : kBindings) {
    SCOPED_TRACE(binding.event);
    // The directory and the drives must be in place before OpenNumbered builds the window that
    // lists them. The second drive is the test's own directory, so that choosing it succeeds.
    dir.MakeDir("sub");
    drives.drives = {{"/", "/"}, {dir.path(), "second"}};
    // The old window goes before the fakes are cleared, so nothing it does on its way out is
    // counted for the next binding.
    window.reset();
    opener.opened.clear();
    help.starts = exits = 0;
    OpenNumbered(30);
    binding.act(*this);
    // No tick runs between act and expect unless act makes one: an operation has to change the
    // state within its event.
    binding.expect(*this);
  }
}

TEST_F(WindowTest, EveryBoundEventWakesTheRestingTimer) {
  for (const Binding& binding : kBindings) {
    SCOPED_TRACE(binding.event);
    dir.MakeDir("sub");
    drives.drives = {{"/", "/"}, {dir.path(), "second"}};
    window.reset();
    // The opener and the help count are left as they are, since this test reads exits alone.
    exits = 0;
    OpenNumbered(30);
    QTimer* timer1 = RestingTimer1();
    // Attached once the timer rests and before the act, so ticks from the opening are not counted.
    QSignalSpy ticked(timer1, &QTimer::timeout);
    binding.act(*this);
    // Events handled inside the act may already have run its first tick.
    if (exits == 0) {
      // The first half covers an act that just started the timer, the second one whose events
      // already let it fire and stop again. A binding that exits is let off, as it needs no
      // further tick.
      EXPECT_TRUE(timer1->isActive() || !ticked.empty());
    }
    // Five ticks are the most an operation may take to settle; one that keeps the timer running
    // fails the check below.
    for (int i = 0; i < 5 && timer1->isActive(); ++i) Tick();
    EXPECT_FALSE(timer1->isActive()) << "it rests again";
  }
}

TEST_F(WindowTest, TheWatcherAndAClosingDialogWakeTheRestingTimer) {
  OpenNumbered(3);
  QTimer* timer1 = RestingTimer1();
  dir.Write("new.dat");
  window->findChild<platform::DirectoryWatcher*>()->TakeEvents();
  EXPECT_TRUE(timer1->isActive()) << "the watcher's report";
  Tick(3);
  // f00 to f02 fill rows 0 to 2, so the new name sorts into row 3.
  EXPECT_EQ(Row(3)->text(), u" new.dat"_qs);

  Find<QAction>("joho_menu")->trigger();
  Tick(3);
  // The timer must be at rest while the dialog is open, or finding it active after the close would
  // prove nothing.
  ASSERT_FALSE(timer1->isActive());
  QWidget* dialog = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<VersionDialog*>(w)) dialog = w;
  ASSERT_NE(dialog, nullptr);
  // Looked up inside the dialog: the main window has a Command1 too, and that one opens a file.
  Click(dialog->findChild<QWidget*>(u"Command1"_qs));
  // A deletion asked for with deleteLater waits for the event loop. Carrying it out here makes
  // sure that whatever the dialog's end sets off has happened before the timer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(timer1->isActive()) << "the version dialog's OK !";
  Tick(3);
  EXPECT_EQ(State().StackMode, Normal);

  // The definition dialog may change the core without closing.
  Click(Find<QWidget>("Command9"));
  Tick(3);
  ASSERT_FALSE(timer1->isActive());
  DefinitionDialog* definitions = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = dynamic_cast<DefinitionDialog*>(w)) definitions = d;
  ASSERT_NE(definitions, nullptr);
  QTest::keyClick(definitions->TextBox(1), Qt::Key_A);
  EXPECT_TRUE(timer1->isActive()) << "a key typed in the definition dialog";
}

// Nothing changes inside the shown directory when one above it is renamed:
// the watcher of those above wakes the ticks, which follow it.
TEST_F(WindowTest, ADirectoryRenamedAboveWakesTheRestingTimer) {
  const std::string inner = dir.MakeDir("deep/inner");
  dir.Write("deep/inner/kept.dat");
  Open();
  ASSERT_TRUE(window->Core().EnterDirectory(inner));
  QTimer* timer1 = RestingTimer1();
  std::filesystem::rename(dir / "deep", dir / "deep2");
  // The fake is told the new path by hand, and before the watcher reports, so the ticks that the
  // report wakes already find it.
  drives.currentNow = dir / "deep2/inner";
  window->findChild<platform::DirectoryWatcher*>()->TakeEvents();
  EXPECT_TRUE(timer1->isActive());
  Tick(3);
  // The shown directory is the current row and its parent the row above, where the new name has to
  // appear.
  EXPECT_EQ(Dir1Text(Dir1Row() - 1), u"deep2"_qs);
  EXPECT_EQ(Row(0)->text(), u" kept.dat"_qs);
  // The selected file's full path has to follow as well, or opening it would look under the old
  // name.
  EXPECT_EQ(State().CurrentFile, dir / "deep2/inner/kept.dat");
  EXPECT_FALSE(timer1->isActive()) << "it rests again";
}

// The shown dialog of this kind closed from its frame, as the window
// manager closes it: no key or button of the dialog is pressed.
template <typename Dialog>
void CloseFromTheFrame() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<Dialog*>(w) && w->isVisible()) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each wake that no control's event gives, alone: a real double-click also
// presses the row, and a dialog's button is pressed too, and either would
// wake the ticks by itself.
TEST_F(WindowTest, EachWakeFromOutsideTheControlsWakesTheRestingTimer) {
  // Kept apart from the shown directory: a write there would wake the timer through the directory
  // watcher and hide whether the mount did.
  testing::TempDir media;
  const std::string usb = media.MakeDir("usb");
  const std::string table = media.Write("mountinfo");
  platform::MountWatcher watcher(table);
  const auto none = [](WindowTest&) {};
  // prepare runs before the timer is brought to rest and act after it, so the wake from opening a
  // dialog is not taken for the one from closing it.
  const struct {
    const char* source;
    std::function<void(WindowTest&)> prepare, act;
  } cases[] = {
      {"a drive mounted", none,
       [&](WindowTest&) {
         // A line in the form of Linux's mountinfo, whose fifth field is the mount point: the
         // directory made above.
         media.Write("mountinfo", "40 1 8:33 / " + usb + " rw - vfat /dev/sdc1 rw\n");
         watcher.TakeChange();
       }},
      {"the version dialog closed by the window manager",
       [](WindowTest& t) { t.Find<QAction>("joho_menu")->trigger(); },
       [](WindowTest&) { CloseFromTheFrame<VersionDialog>(); }},
      {"the definition dialog closed by the window manager",
       [](WindowTest& t) { t.Click(t.Find<QWidget>("Command9")); },
       [](WindowTest&) { CloseFromTheFrame<DefinitionDialog>(); }},
      {"a lone double-click on a row", none,
       [](WindowTest& t) { QTest::mouseDClick(t.Row(1), Qt::LeftButton); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    window.reset();
    // Set before OpenNumbered, which builds the window that is to listen to it.
    mounts = &watcher;
    OpenNumbered(3);
    c.prepare(*this);
    QTimer* timer1 = RestingTimer1();
    c.act(*this);
    EXPECT_TRUE(timer1->isActive());
    for (int i = 0; i < 5 && timer1->isActive(); ++i) Tick();
    EXPECT_FALSE(timer1->isActive()) << "it rests again";
  }
  // One watcher serves all four cases. The last window was built well after the mount, so it must
  // have taken the drive from what the watcher holds and not from a report of the change.
  EXPECT_EQ(Find<QComboBox>("Drive1")->count(), 2) << "the drive mounted first is still offered";
}

// Qt's own toggle of a box (as a screen reader without our Toggle would
// send) runs no operation: the resting ticks wake and bring the box back to
// what the core holds, instead of leaving it showing what the core does not.
TEST_F(WindowTest, ABoxChangedWithoutAClickShowsWhatTheCoreHoldsAgain) {
  OpenNumbered(3);
  QTimer* timer1 = RestingTimer1();
  for (const char* name : {"Check1", "Check2", "Check3"}) {
    SCOPED_TRACE(name);
    auto* box = Find<QCheckBox>(name);
    // toggle() changes the box and emits toggled, but not clicked, which is how it differs from a
    // user's click.
    box->toggle();
    EXPECT_TRUE(timer1->isActive());
    Tick(3);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(timer1->isActive());
  }
  EXPECT_FALSE(State().PreviewOn);
}

// A point of the widget that none of its children covers.
QPoint FreePoint(QWidget* widget) {
  // Searches from the bottom right corner, one pixel in from the edge: a widget of 100 by 40
  // without children gives (98, 38). If children cover it all, the result is the point (0, 0).
  for (int y = widget->height() - 2; y > 0; --y)
    for (int x = widget->width() - 2; x > 0; --x)
      if (!widget->childAt(x, y)) return {x, y};
  return {};
}

// Tab from the drive selector reaches Command1, unseen below the client
// area; the space bar then opens the selected row.
TEST_F(WindowTest, TabFromTheDriveSelectorThenSpaceOpensTheSelectedRow) {
  OpenNumbered(5);
  // Qt gives the keyboard focus only within an active window, so focusWidget() below could be null
  // without this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Click(Row(3));
  QWidget* drive1 = Find<QWidget>("Drive1");
  drive1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(drive1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("Command1"));
  // Sent to whatever holds the focus, as a real key press would be.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(opener.opened, std::vector<std::string>{dir / "f03.dat"});
}

TEST_F(WindowTest, HelpUnchecksTheTopmostBoxAndStartsTheViewerEachTime) {
  OpenNumbered(3);
  auto* check2 = Find<QCheckBox>("Check2");
  Click(check2);
  Tick();
  Click(Find<QWidget>("Command10"));
  Click(Find<QWidget>("Command10"));
  // The box follows the model at a tick, so the check of the box needs one first.
  Tick();
  EXPECT_FALSE(check2->isChecked());
  EXPECT_FALSE(Model().check2);
  EXPECT_EQ(help.starts, 2);
}

TEST_F(WindowTest, ClosingTheWindowFromItsFrameStopsTheTicksOnly) {
  OpenNumbered(3);
  window->StartTimer();
  const auto before = Trace(State(), Model(), opener, help, exits);
  window->close();
  EXPECT_FALSE(Find<QTimer>("Timer1")->isActive());
  // close() hides the window but leaves the object, so its core can still be read. The trace
  // includes exits: closing from the frame must not run ExitProgram as Command8 does.
  EXPECT_EQ(Trace(State(), Model(), opener, help, exits), before);
}

TEST_F(WindowTest, ControlsWithoutAnOperationChangeNothing) {
  OpenNumbered(30);
  Tick();
  // Taken once for the whole loop, so a change made by one control also fails those after it.
  const auto before = Trace(State(), Model(), opener, help, exits);
  for (const char* name : {"Label2", "Image1", "Picture1", "Picture2", "Label1", "Text1"}) {
    QWidget* widget = Find<QWidget>(name);
    // Picture1 and Picture2 hold other controls, and a click on one of those could run an
    // operation of its own.
    const QPoint at = FreePoint(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    // Sent to the window, so Qt itself finds the widget under the point; that is why the point is
    // mapped to the window's coordinates.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window.get(), at));
    EXPECT_EQ(Trace(State(), Model(), opener, help, exits), before) << name;
  }
}

// What a tick writes onto the controls reports nothing back to the core: a
// category text rewritten in the list would otherwise bring the page back
// to its first row.
TEST_F(WindowTest, ApplyingTheModelNeverFeedsBack) {
  OpenNumbered(30);
  // The page must be off its first row, or a return to it could not be seen.
  PageDownFirst(*this);
  UserExtensions texts = State().UserExt;
  texts[7] = "md";
  // Given to the core directly, so the list's text changes through the ticks alone. Entry 7 is
  // shown in the list's row 12.
  window->Core().AcceptDefinitions(texts);
  Tick(3);
  EXPECT_EQ(Find<QListWidget>("List1")->item(12)->text(), u"md ﾌｧｲﾙのみ"_qs);
  // Had the rewritten text been taken for a choice in the list, CategoryListClick would have set
  // this to 0.
  EXPECT_EQ(State().TopIndex, 10);
  EXPECT_FALSE(State().NeedsRedraw);
}

}  // namespace
}  // namespace quorva::ui
