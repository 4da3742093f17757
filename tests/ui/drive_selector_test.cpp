// The drive selector: a pick changes the drive only when it is another
// drive, the keyboard picks from the open list as the mouse does, its own
// drop-down list closing is no gaining of the focus, and its list follows
// the drives mounted and unmounted.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <functional>

#include "platform/files/mount_watcher.h"
#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

struct DriveSelector : WindowTest {
  // Thirty files on the drive "second", the page on its second page, row 3
  // highlighted, the box checked and placed.
  void SetUp() override {
    drives.drives = {{"/", "/"}, {dir.path(), "second"}};
    OpenNumbered(30);
    drive1 = Find<QComboBox>("Drive1");
    Click(Find<QWidget>("Check2"));
    Click(Find<QWidget>("Command3"));
    Click(Row(3));
    Tick(2);
    ASSERT_EQ(State().StackMode, Topmost);
    drives.calls.clear();
  }
  // Opens the drop-down list with a click on the box, then clicks a drive in it.
  void PickWithTheMouse(int index) {
    Click(drive1);
    QAbstractItemView* list = drive1->view();
    ASSERT_TRUE(list->isVisible());
    const QPoint at = list->visualRect(list->model()->index(index, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_FALSE(list->isVisible());
  }
  // Opens the drop-down list from the keyboard, then Down and Return in it.
  void PickWithTheKeyboard(Qt::Key opening, Qt::KeyboardModifiers modifiers = {}) {
    drive1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(drive1, opening, modifiers);
    QAbstractItemView* list = drive1->view();
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_FALSE(list->isVisible());
  }
  QComboBox* drive1 = nullptr;
};

TEST_F(DriveSelector, PickingTheShownDriveAgainKeepsThePageAndTheSuspension) {
  PickWithTheMouse(1);
  Tick();
  EXPECT_EQ(State().StackMode, Suspended);  // the click into the box
  EXPECT_EQ(State().TopIndex, 10);
  EXPECT_EQ(State().HighlightRow, 3);
  EXPECT_EQ(Row(0)->text(), u" f10.dat"_qs);
  EXPECT_TRUE(drives.calls.empty());
  EXPECT_EQ(drive1->currentText(), u"second"_qs);
}

TEST_F(DriveSelector, ClosingItsListIsNoGainOfTheFocus) {
  PickWithTheMouse(0);  // another drive: the suspension ends
  ASSERT_EQ(Model().dir1Path, "/");
  ASSERT_EQ(State().StackMode, Normal);
  Tick();
  PickWithTheMouse(0);  // the focus never left the box
  EXPECT_EQ(State().StackMode, Topmost);
}

// From the first drive, the second chosen from the open drop-down list by
// the keyboard, as by the mouse: the page shows the second drive's folder.
TEST_F(DriveSelector, TheKeyboardChoosesFromTheOpenListAsTheMouseDoes) {
  const struct {
    const char* name;
    std::function<void(DriveSelector&)> pickSecond;
  } ways[] = {
      {"a click on it", [](DriveSelector& t) { t.PickWithTheMouse(1); }},
      {"F4, Down, Return", [](DriveSelector& t) { t.PickWithTheKeyboard(Qt::Key_F4); }},
      {"Alt+Down, Down, Return",
       [](DriveSelector& t) { t.PickWithTheKeyboard(Qt::Key_Down, Qt::AltModifier); }},
      {"Space, Down, Return", [](DriveSelector& t) { t.PickWithTheKeyboard(Qt::Key_Space); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    window.reset();
    SetUp();
    QTest::keyClick(drive1, Qt::Key_Up);  // the first drive
    Tick();
    ASSERT_EQ(Model().dir1Path, "/");
    way.pickSecond(*this);
    Tick();
    EXPECT_EQ(Model().drive1, dir.path());
    EXPECT_EQ(Model().dir1Path, dir.path());
    EXPECT_EQ(drive1->currentText(), u"second"_qs);
    EXPECT_EQ(Row(0)->text(), u" f00.dat"_qs);
  }
}

// A mount table of the test's own, read again at once instead of waiting
// for the kernel to mark a change.
TEST_F(WindowTest, DrivesMountedAndUnmountedReachTheSelector) {
  testing::TempDir media;
  const std::string usb = media.MakeDir("usb");
  const std::string table = media.Write("mountinfo");
  platform::MountWatcher watcher(table);
  mounts = &watcher;
  drives.drives = {{"/", "/"}};
  OpenNumbered(3);
  auto* drive1 = Find<QComboBox>("Drive1");

  media.Write("mountinfo", "40 1 8:33 / " + usb + " rw,nosuid - vfat /dev/sdc1 rw\n");
  ASSERT_TRUE(watcher.TakeChange());
  Tick();
  ASSERT_EQ(drive1->count(), 2);
  EXPECT_EQ(drive1->itemText(1).toStdString(), usb);
  EXPECT_EQ(drive1->currentText(), u"/"_qs);
  EXPECT_EQ(Row(0)->text(), u" f00.dat"_qs);

  media.Write("mountinfo");
  ASSERT_TRUE(watcher.TakeChange());
  Tick();
  EXPECT_EQ(drive1->count(), 1);
  EXPECT_EQ(drive1->currentText(), u"/"_qs);
}

}  // namespace
}  // namespace quorva::ui
