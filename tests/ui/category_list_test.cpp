// The category list under the mouse, as a list box: the row the button is
// released on is chosen, a chosen row stays chosen, and the rows stay within
// the list's width.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>

#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

QPoint RowCentre(QListWidget* list, int row) {
  return list->visualItemRect(list->item(row)).center();
}

TEST_F(WindowTest, ReleasingOnAnotherRowChoosesItAndTheHighlightFollowsTheMouse) {
  OpenNumbered(30);
  auto* list = Find<QListWidget>(u"List1"_qs);
  QWidget* rows = list->viewport();
  const struct {
    const char* name;
    int pressed, passed, released;
  } cases[] = {
      {"dragged down", 1, 3, 4},
      {"dragged up", 4, 2, 1},
      {"dragged away and back", 2, 5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTest::mousePress(rows, Qt::LeftButton, {}, RowCentre(list, c.pressed));
    QTest::mouseMove(rows, RowCentre(list, c.passed));
    Tick(3);
    EXPECT_EQ(list->currentRow(), c.passed) << "the highlight snapped back";
    QTest::mouseMove(rows, RowCentre(list, c.released));
    QTest::mouseRelease(rows, Qt::LeftButton, {}, RowCentre(list, c.released));
    Tick();
    EXPECT_EQ(Model().list1Selected, c.released);
    EXPECT_EQ(list->currentRow(), c.released);
    EXPECT_TRUE(list->item(c.released)->isSelected());
  }
}

// Ctrl with a click or the space bar, or a screen reader, would leave the
// list with no row chosen while a category is in force.
TEST_F(WindowTest, TheChosenCategoryCannotBeTakenAway) {
  OpenNumbered(30);
  auto* list = Find<QListWidget>(u"List1"_qs);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
  Tick(2);
  QAccessibleTableInterface* reader = QAccessible::queryAccessibleInterface(list)->tableInterface();
  ASSERT_NE(reader, nullptr);
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Ctrl+click",
       [&] {
         QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                           RowCentre(list, 2));
       }},
      {"Ctrl+Space", [&] { QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier); }},
      {"a reader unselects the row", [&] { reader->unselectRow(2); }},
      {"a reader toggles the row",
       [&] {
         QAccessibleInterface* row = reader->cellAt(2, 0);
         ASSERT_TRUE(row && row->actionInterface());
         row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
       }},
  };
  for (const auto& [way, act] : ways) {
    SCOPED_TRACE(way);
    act();
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(2)});
    Tick(2);
    EXPECT_EQ(Model().list1Selected, 2);
    EXPECT_EQ(State().Category, 11);
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(2)});
  }
}

TEST_F(WindowTest, ALongExtensionGetsNoHorizontalScrollBar) {
  Open();
  UserExtensions texts = State().UserExt;
  texts[0] = std::string(60, 'x');
  window->Core().AcceptDefinitions(texts);
  Tick(2);
  auto* list = Find<QListWidget>(u"List1"_qs);
  ASSERT_GT(list->sizeHintForColumn(0), list->viewport()->width());
  // The view lays out its rows, then shows its scroll bars, from posted events.
  list->doItemsLayout();
  QCoreApplication::processEvents();
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

}  // namespace
}  // namespace quorva::ui
