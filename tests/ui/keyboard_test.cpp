// The main window from the keyboard alone: where the focus goes and what it
// shows. What each key runs is in the binding table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>

#include "browser/ui/focus_frame.h"
#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

// The rectangles, in window coordinates, that a focus frame shows.
std::vector<QRect> ShownFrames(QWidget* window) {
  std::vector<QRect> shown;
  for (QWidget* frame : window->findChildren<QWidget*>(u"FocusFrame"_qs))
    if (dynamic_cast<FocusFrame*>(frame) && frame->isVisible())
      shown.push_back(QRect(frame->mapTo(window, QPoint(0, 0)), frame->size()));
  return shown;
}

QRect InWindow(QWidget* window, QWidget* widget) {
  return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

TEST_F(WindowTest, TheControlsThatDrawNoFocusShowAFrameOnlyWhileTheyHaveIt) {
  OpenNumbered(5);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Click(Row(3));
  Tick();
  EXPECT_TRUE(ShownFrames(window.get()).empty()) << "a click shows no frame";
  EXPECT_FALSE(Find<QWidget>("Picture1")->hasFocus());

  const struct {
    const char* control;
    QWidget* framed;
  } cases[] = {
      {"Picture1", Find<QWidget>("Picture1")},
      {"Command1", Row(3)},  // unseen itself: the row it opens
      {"Picture2", Find<QWidget>("Picture2")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    Find<QWidget>(c.control)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ShownFrames(window.get()), std::vector{InWindow(window.get(), c.framed)});
  }
  Find<QWidget>("Command1")->setFocus(Qt::TabFocusReason);
  Click(Row(1));
  Tick();
  EXPECT_EQ(ShownFrames(window.get()), std::vector{InWindow(window.get(), Row(1))})
      << "the frame follows the highlight";
  // The lists show the focus a click gives them as ever, and frame the
  // focus the keys give them, inside their border.
  for (const char* list : {"Dir1", "List1"}) {
    SCOPED_TRACE(list);
    auto* box = Find<QFrame>(list);
    Find<QWidget>("Command9")->setFocus(Qt::TabFocusReason);
    box->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(ShownFrames(window.get()).empty()) << "a click shows no frame";
    box->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(ShownFrames(window.get()).empty()) << "nor coming back after a click";
    Find<QWidget>("Command9")->setFocus(Qt::TabFocusReason);
    box->setFocus(Qt::TabFocusReason);
    const QRect inside(box->mapTo(window.get(), box->contentsRect().topLeft()),
                       box->contentsRect().size());
    EXPECT_EQ(ShownFrames(window.get()), std::vector{inside});
  }
  Find<QWidget>("Command9")->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(ShownFrames(window.get()).empty());
}

// The down arrow is disabled for the tick after it paged; the focus stays
// on it, so that the space bar pages on, and moves on only from the last page.
TEST_F(WindowTest, SpaceOnTheDownArrowPagesAndKeepsTheFocusOnIt) {
  OpenNumbered(45);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* down = Find<QWidget>("Command3");
  down->setFocus(Qt::TabFocusReason);
  for (int top : {10, 20}) {
    SCOPED_TRACE(top);
    QTest::keyClick(down, Qt::Key_Space);
    Tick();
    EXPECT_FALSE(down->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), down);
    Tick();
    EXPECT_TRUE(down->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), down);
    EXPECT_EQ(State().TopIndex, top);
  }
  QTest::keyClick(down, Qt::Key_Space);
  Tick(2);
  EXPECT_EQ(State().TopIndex, 30);
  EXPECT_FALSE(down->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("Check3"));
  EXPECT_FALSE(Find<QCheckBox>("Check3")->isChecked());
}

// Where the arrow a key stands for is disabled, the key still does what the
// arrow's operation does there: the page stays and the highlight goes to
// the top row.
TEST_F(WindowTest, PageKeysWhereTheArrowsAreDisabledTakeTheHighlightToTheTop) {
  struct Case {
    int files;
    int pagesDown;  // by the arrow, before the key
    const char* name;
    Qt::Key key;
    int top;
  } cases[] = {{5, 0, "PageUp", Qt::Key_PageUp, 0},
               {5, 0, "PageDown", Qt::Key_PageDown, 0},
               {30, 0, "PageUp", Qt::Key_PageUp, 0},
               {100, 8, "PageDown", Qt::Key_PageDown, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.files) + " files, " + c.name);
    window.reset();
    OpenNumbered(c.files);
    for (int i = 0; i < c.pagesDown; ++i) {
      Click(Find<QWidget>("Command3"));
      Tick(2);
    }
    Click(Row(3));
    Tick();
    ASSERT_EQ(State().TopIndex, c.top);
    QTest::keyClick(Find<QWidget>("Picture1"), c.key);
    Tick();
    EXPECT_EQ(State().TopIndex, c.top);
    EXPECT_EQ(State().HighlightRow, 0);
  }
}

TEST_F(WindowTest, EnterHeldDownPressesTheButtonOrOpensTheFileOnce) {
  OpenNumbered(5);
  for (const char* control : {"Command10", "Picture1"}) {
    for (bool repeated : {false, true, true}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, {}, repeated);
      QApplication::sendEvent(Find<QWidget>(control), &press);
    }
  }
  EXPECT_EQ(help.starts, 1);
  EXPECT_EQ(opener.opened.size(), 1u);
}

// Enter in the preview's text box presses nothing, nor does it open a file.
TEST_F(WindowTest, EnterAndEscapeInTheTextBoxPressNothing) {
  OpenNumbered(5);
  const auto before = std::make_tuple(State(), opener.opened, help.starts, exits);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
    QTest::keyClick(Find<QWidget>("Text1"), key);
  Tick();
  EXPECT_EQ(std::make_tuple(State(), opener.opened, help.starts, exits), before);
}

}  // namespace
}  // namespace quorva::ui
