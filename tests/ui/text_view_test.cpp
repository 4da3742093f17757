// The preview's text view must look and answer as the read-only text box it
// stands in for: the same pixels, scroll bars and copied text after the same
// scrolling, clicks and drags.
#include "browser/ui/text_view.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "browser/text/shared_text.h"
#include "tests/support/text_walk.h"

namespace quorva::ui {
namespace {

// Puts a QPlainTextEdit and a TextView side by side in one window, gives both the same text and
// input, and expects the same outcome. SetText() fills both boxes, Both() runs one action on the
// old box and then on the view, and ExpectAlike() compares what they show, how far they scrolled
// and what they copy. In the scrolling and selecting tests the steps build on each other, so their
// order matters. The screen reader tests ask through QAccessible as well, two of them on the view
// alone.
std::string Sample() {
  std::string text = "QuorvaExplorer のプレビュー\n\tタブの後 (括弧) と句読点、\n\n";
  // 600 letters are far wider than the 221 pixel boxes, which gives the horizontal scroll bar a
  // range to compare.
  text += "long: " + std::string(600, 'w') + " end\n";
  // With the four lines before these and the one after, the sample has 125 lines, many more than a
  // box shows at once.
  for (int i = 0; i < 120; ++i)
    text += "line " + std::to_string(i) + ": 漢字かな words, and-punctuation!\n";
  return text + "last line without a break";
}

class TextViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(500, 200);
    // The window owns both boxes as their parent, so the fixture keeps plain pointers and deletes
    // nothing.
    old_ = new QPlainTextEdit(&window_);
    old_->setReadOnly(true);
    old_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_ = new TextView(&window_);
    for (QAbstractScrollArea* box : {static_cast<QAbstractScrollArea*>(old_),
                                     static_cast<QAbstractScrollArea*>(view_)}) {
      // Bars that are always shown keep the viewport the same size for every text, so the points
      // the tests click stay inside or outside it as meant.
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->viewport()->setCursor(Qt::ArrowCursor);
    }
    // Both boxes must have the same size for their images to be comparable. The old one ends at x
    // 221 and the view starts at 250, so neither covers the other.
    old_->setGeometry(0, 0, 221, 181);
    view_->setGeometry(250, 0, 221, 181);
    window_.show();
    window_.activateWindow();
    // Without an active window setFocus() would not give a box the keyboard focus, which the test
    // of the focused look needs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  void SetText(const std::string& text) {
    old_->setPlainText(QString::fromStdString(text));
    view_->SetText(SharedText(text).Shared());
  }

  // Does the same to both boxes.
  void Both(const std::function<void(QAbstractScrollArea*)>& act) {
    act(old_);
    act(view_);
  }

  // Compares the boxes as they stand and leaves their text, selection and scroll position alone,
  // so it can run between steps that build on each other. It does overwrite the clipboard. The
  // step name goes into each failure message.
  void ExpectAlike(const char* step) {
    // Repaints and scroll bar updates may still be queued after the input, so they are handled
    // before anything is compared.
    QApplication::processEvents();
    EXPECT_EQ(old_->grab().toImage(), view_->grab().toImage()) << step;
    // Pointers to the two getters let one loop body check the vertical and then the horizontal bar
    // of both boxes.
    for (auto bar : {&QAbstractScrollArea::verticalScrollBar,
                     &QAbstractScrollArea::horizontalScrollBar}) {
      const QScrollBar* a = (old_->*bar)();
      const QScrollBar* b = (view_->*bar)();
      EXPECT_EQ(a->maximum(), b->maximum()) << step;
      EXPECT_EQ(a->pageStep(), b->pageStep()) << step;
      EXPECT_EQ(a->value(), b->value()) << step;
    }
    QApplication::clipboard()->clear();
    old_->copy();
    const QString copied = QApplication::clipboard()->text();
    // Cleared again before the view copies. Otherwise a view that copies nothing would leave the
    // old box's text on the clipboard and pass.
    QApplication::clipboard()->clear();
    view_->Copy();
    EXPECT_EQ(copied, QApplication::clipboard()->text()) << step;
  }

  QWidget window_;
  QPlainTextEdit* old_ = nullptr;
  TextView* view_ = nullptr;
};

// The key goes straight to the given box, so neither box needs the focus to be driven.
void Key(QAbstractScrollArea* box, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(box, key, modifiers);
}

// A mouse event of the left button with the buttons held after it.
void Mouse(QAbstractScrollArea* box, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QWidget* viewport = box->viewport();
  // A move is caused by no button, so it reports NoButton and tells of a drag only through the
  // held buttons. A press or release names the left button.
  QMouseEvent event(type, at, viewport->mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
  QApplication::sendEvent(viewport, &event);
}

TEST_F(TextViewTest, LooksAndScrollsAsTheTextBox) {
  SetText(Sample());
  ExpectAlike("shown");
  struct Step {
    const char* name;
    std::function<void(QAbstractScrollArea*)> act;
  } steps[] = {
      {"down", [](auto* box) { Key(box, Qt::Key_Down); }},
      {"page down", [](auto* box) { Key(box, Qt::Key_PageDown); }},
      {"space", [](auto* box) { Key(box, Qt::Key_Space); }},
      {"page up", [](auto* box) { Key(box, Qt::Key_PageUp); }},
      {"page up to the top", [](auto* box) { Key(box, Qt::Key_PageUp); Key(box, Qt::Key_PageUp); }},
      {"right", [](auto* box) { Key(box, Qt::Key_Right); Key(box, Qt::Key_Right); }},
      {"wheel", [](auto* box) {
         // The pixel delta is null, so the angle delta counts: -120 is one notch of a common
         // wheel, turned to scroll down.
         QWheelEvent wheel(QPointF(50, 50), box->viewport()->mapToGlobal(QPointF(50, 50)),
                           QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
         QApplication::sendEvent(box->viewport(), &wheel);
       }},
      {"end", [](auto* box) { Key(box, Qt::Key_End); }},
      {"home", [](auto* box) { Key(box, Qt::Key_Home); Key(box, Qt::Key_Left); Key(box, Qt::Key_Left); }},
  };
  // Nothing is reset between steps. "page up", for one, starts from where "down", "page down" and
  // "space" have brought the boxes.
  for (const Step& step : steps) {
    Both(step.act);
    ExpectAlike(step.name);
  }
}

TEST_F(TextViewTest, SelectsAndCopiesAsTheTextBox) {
  SetText(Sample());
  struct Step {
    const char* name;
    std::function<void(QAbstractScrollArea*)> act;
  } steps[] = {
      {"drag", [](auto* box) {
         QTest::mousePress(box->viewport(), Qt::LeftButton, {}, QPoint(30, 12));
         QTest::mouseMove(box->viewport(), QPoint(120, 60));
         QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(120, 60));
       }},
      {"shift click", [](auto* box) {
         // Shift keeps the anchor that the drag before set at (30, 12) and moves only the other
         // end, so this step must follow the drag.
         QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(60, 90));
       }},
      {"click in the margin", [](auto* box) {
         QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(80, 1));
       }},
      {"double click", [](auto* box) {
         QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(100, 60));
       }},
      {"drag after a double click", [](auto* box) {
         // This press is 80 pixels left of and 40 below the double click before it, too far away
         // to count as the third click of a triple click.
         QTest::mousePress(box->viewport(), Qt::LeftButton, {}, QPoint(20, 100));
         QTest::mouseMove(box->viewport(), QPoint(150, 130));
         QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(150, 130));
       }},
      {"double click and drag by words", [](auto* box) {
         // The button stays down after the second press, as a user's does.
         Mouse(box, QEvent::MouseButtonPress, QPoint(60, 45), Qt::LeftButton);
         Mouse(box, QEvent::MouseButtonRelease, QPoint(60, 45), Qt::NoButton);
         // Qt delivers the second press of a double click as this event, so no plain press is sent
         // before it.
         Mouse(box, QEvent::MouseButtonDblClick, QPoint(60, 45), Qt::LeftButton);
         // The left button is still held here, so the selection grows from the word at (60, 45) by
         // whole words.
         Mouse(box, QEvent::MouseMove, QPoint(30, 95), Qt::LeftButton);
         Mouse(box, QEvent::MouseButtonRelease, QPoint(30, 95), Qt::NoButton);
       }},
      {"triple click", [](auto* box) {
         QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(40, 78));
         // A press at the same point right after the double click counts as the third click. The
         // move then drags on from the line it selected.
         QTest::mousePress(box->viewport(), Qt::LeftButton, {}, QPoint(40, 78));
         QTest::mouseMove(box->viewport(), QPoint(40, 110));
         QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(40, 110));
       }},
      {"select all", [](auto* box) { Key(box, Qt::Key_A, Qt::ControlModifier); }},
      {"scrolled, dragged below the text", [](auto* box) {
         // In a read-only box End scrolls to the bottom, so the drag runs over the end of the
         // sample.
         Key(box, Qt::Key_End);
         QTest::mousePress(box->viewport(), Qt::LeftButton, {}, QPoint(70, 40));
         QTest::mouseMove(box->viewport(), QPoint(90, 150));
         QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(90, 150));
       }},
  };
  for (const Step& step : steps) {
    Both(step.act);
    ExpectAlike(step.name);
  }
}

// A drag let go outside the box, where the text was scrolling, scrolls back
// to show where the selection ends.
TEST_F(TextViewTest, ShowsWhereADragOutsideEndsAsTheTextBox) {
  // Makes an action out of two viewport points. The points are captured by copy, because the
  // action runs after this call has returned.
  const auto dragOut = [](QPoint from, QPoint to) {
    return [=](QAbstractScrollArea* box) {
      QTest::mousePress(box->viewport(), Qt::LeftButton, {}, from);
      QTest::mouseMove(box->viewport(), to);
      QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, to);
    };
  };
  // The points past the edge test each side: y 175 falls below the viewport, where the horizontal
  // bar sits, x 230 is beyond the 221 pixel box, and y -5 is above it.
  struct Step {
    const char* name;
    std::function<void(QAbstractScrollArea*)> act;
  } steps[] = {
      {"below", dragOut(QPoint(30, 12), QPoint(60, 175))},
      {"far below", dragOut(QPoint(30, 12), QPoint(60, 400))},
      {"beside the long line", dragOut(QPoint(20, 12), QPoint(230, 60))},
      {"above, scrolled down", [&](QAbstractScrollArea* box) {
         // Scrolls down first, so that there is text above the viewport for the drag to reach.
         Key(box, Qt::Key_PageDown);
         dragOut(QPoint(40, 100), QPoint(40, -5))(box);
       }},
      {"inside the box", [&](QAbstractScrollArea* box) {
         Key(box, Qt::Key_PageDown);
         dragOut(QPoint(40, 100), QPoint(40, 30))(box);
       }},
  };
  for (const Step& step : steps) {
    // Filled anew for each step, since a drag leaves a selection and a scroll position that would
    // change the next one.
    SetText(Sample());
    Both(step.act);
    ExpectAlike(step.name);
  }
}

// The selection of the box with the focus is drawn in the active colours.
TEST_F(TextViewTest, FocusedLooksTheSame) {
  SetText(Sample());
  Both([](auto* box) { Key(box, Qt::Key_A, Qt::ControlModifier); });
  // Only one box can have the focus at a time, so each is focused, repainted and grabbed in turn.
  // Either order of the two calls works.
  const auto focused = [](QAbstractScrollArea* box) {
    box->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    return box->grab().toImage();
  };
  EXPECT_EQ(focused(old_), focused(view_));
}

TEST_F(TextViewTest, ShortAndOddTextsLookAndCopyTheSame) {
  // The escaped bytes are the UTF-8 forms of U+2028, U+2029 and U+00A0, which a text box may draw
  // or copy as something other than themselves.
  for (const char* text : {"", "one line", "first\nsecond\n", "\n\n\n",
                           "line\xE2\x80\xA8separator\xE2\x80\xA9paragraph\xC2\xA0no-break"}) {
    SetText(text);
    ExpectAlike(text);
    // Right after SetText() nothing is selected, so the copied text says something about these
    // characters only once all is selected.
    Both([](auto* box) { Key(box, Qt::Key_A, Qt::ControlModifier); });
    ExpectAlike(text);
  }
}

// A screen reader finds the same read-only box with the same text, caret
// and selection, whichever end of the text it asks about.
TEST_F(TextViewTest, ReadsToAScreenReaderAsTheTextBox) {
  // Offsets count UTF-16 units, and the last escaped character takes two of them, 51 and 52, out
  // of 57 in all.
  SetText("first line\n二行目 with clef\n\nline\xE2\x80\xA8separator\xC2\xA0nbsp\nlast \xF0\xA0\x80\x8B end");
  Both([](auto* box) { box->setAccessibleName(QStringLiteral("Text1")); });
  QAccessibleInterface* old = QAccessible::queryAccessibleInterface(old_);
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(view_);
  ASSERT_TRUE(old && view && view->textInterface());
  EXPECT_EQ(old->role(), view->role());
  // Checked on the view by itself too, since comparing the two states would also pass if both were
  // wrong.
  EXPECT_TRUE(view->state().readOnly);
  EXPECT_EQ(old->text(QAccessible::Name), view->text(QAccessible::Name));
  EXPECT_EQ(old->text(QAccessible::Value), view->text(QAccessible::Value));
  const auto alike = [&](const char* step) {
    const QAccessible::State a = old->state();
    const QAccessible::State b = view->state();
    EXPECT_EQ(a.readOnly, b.readOnly) << step;
    EXPECT_EQ(a.editable, b.editable) << step;
    EXPECT_EQ(a.multiLine, b.multiLine) << step;
    EXPECT_EQ(a.selectableText, b.selectableText) << step;
    EXPECT_EQ(a.focusable, b.focusable) << step;
    QAccessibleTextInterface* x = old->textInterface();
    QAccessibleTextInterface* y = view->textInterface();
    const int count = x->characterCount();
    EXPECT_EQ(count, y->characterCount()) << step;
    // Overlapping pieces of seven units start at every third offset. The piece from 45 to 52 ends
    // between the two halves of the surrogate pair, and the one at 57 is empty.
    for (int start = 0; start <= count; start += 3)
      EXPECT_EQ(x->text(start, std::min(count, start + 7)), y->text(start, std::min(count, start + 7)))
          << step << " at " << start;
    EXPECT_EQ(x->text(0, count), y->text(0, count)) << step;
    EXPECT_EQ(x->cursorPosition(), y->cursorPosition()) << step;
    EXPECT_EQ(x->selectionCount(), y->selectionCount()) << step;
    // Starting at -1 shows up an interface that leaves the results unset where the other one
    // writes them.
    int oldStart = -1, oldEnd = -1, start = -1, end = -1;
    x->selection(0, &oldStart, &oldEnd);
    y->selection(0, &start, &end);
    EXPECT_EQ(std::pair(oldStart, oldEnd), std::pair(start, end)) << step;
    ExpectAlike(step);
  };
  alike("shown");
  // Dragged backwards, so the caret is at the start of the selection, and a view that reports its
  // end instead is found out.
  Both([](auto* box) {
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, QPoint(60, 30));
    QTest::mouseMove(box->viewport(), QPoint(20, 10));
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
  });
  alike("dragged back");
  Both([](auto* box) { Key(box, Qt::Key_A, Qt::ControlModifier); });
  alike("all selected");
  // Runs from the space before "with" to just after "se" in "separator", across a line break, an
  // empty line and U+2028.
  for (QAccessibleInterface* box : {old, view}) box->textInterface()->setSelection(0, 14, 33);
  alike("selected by the reader");
  for (QAccessibleInterface* box : {old, view}) box->textInterface()->removeSelection(0);
  alike("unselected by the reader");
  for (QAccessibleInterface* box : {old, view}) box->textInterface()->setCursorPosition(20);
  alike("caret set by the reader");
}

// A reader hears the line the arrows step to, while the text scrolls as
// the text box's does.
TEST_F(TextViewTest, UpAndDownMoveTheReadersCaretByLine) {
  SetText(Sample());
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(view_)->textInterface();
  const auto line = [text] {
    int start = 0, end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
  };
  // The caret starts in the first line, so one Down brings it to the line with the tab. Down and
  // Up then pass through the empty third line and come back.
  Both([](auto* box) { Key(box, Qt::Key_Down); });
  EXPECT_EQ(line(), u"\tタブの後 (括弧) と句読点、\n"_qs);
  Both([](auto* box) { Key(box, Qt::Key_Down); });
  Both([](auto* box) { Key(box, Qt::Key_Up); });
  EXPECT_EQ(line(), u"\tタブの後 (括弧) と句読点、\n"_qs);
  ExpectAlike("after the arrows");
}

// A reader stepping by word, sentence or line anywhere, the end included,
// gets an answer, also across empty lines and a text that ends in a break.
TEST_F(TextViewTest, EveryStepOfAScreenReaderIsAnswered) {
  for (const char* text : {"first line\n二行目 with clef.\n\nline\xE2\x80\xA8sep. end",
                           "ends in a break\n", "", "\n\n"}) {
    SCOPED_TRACE(text);
    SetText(text);
    testing::WalkEveryOffset(QAccessible::queryAccessibleInterface(view_));
  }
}

}  // namespace
}  // namespace quorva::ui
