// The text view over texts whose lines are of every width: scrolled,
// resized, zoomed and selected at random, it gives the same selection
// whichever way it is asked. Run under the sanitizers, this proves that no
// layout is used after it was dropped and no line is read past the text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <random>
#include <string>

#include "browser/text/shared_text.h"
#include "browser/ui/text_view.h"

namespace quorva::ui {
namespace {

void Wheel(TextView& view, int delta, Qt::KeyboardModifiers modifiers = {}) {
  const QPointF at(20, 20);
  QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view.viewport(), &wheel);
}

// Paints at once, as a shown box would before the next step.
void Show(TextView& view) {
  QApplication::processEvents();
  view.viewport()->repaint();
}

// Each 240th line one wider than the last wide one, the others one
// character: every few pages a new widest line widens the scroll range
// while the last lines are laid out again.
std::string Widening() {
  std::string text;
  for (int k = 0; k < 20000; ++k) text += std::string(k % 240 == 0 ? 60 + k / 240 : 1, 'x') + '\n';
  return text;
}

// A shown box in a window with room for it to grow.
class TextViewRandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(700, 500);
    view_.setGeometry(0, 0, 400, 280);
    window_.show();
  }

  QWidget window_;
  TextView view_{&window_};
};

TEST_F(TextViewRandomTest, TextWideningEveryFewPagesScrollsToItsEnd) {
  view_.SetText(SharedText(Widening()).Shared());
  QScrollBar* vertical = view_.verticalScrollBar();
  for (int step = 0; step < 20000 && vertical->value() < vertical->maximum(); ++step) {
    Wheel(view_, -360);  // three notches at once, as a fast spin comes
    Show(view_);
  }
  EXPECT_EQ(vertical->value(), vertical->maximum());
  EXPECT_GT(vertical->maximum(), 19900);
  // The horizontal bar reaches the end of the widest line, the last wide
  // one, and the margins of 4 on either side.
  const qreal widest =
      QFontMetricsF(view_.font()).horizontalAdvance(QString(60 + 19999 / 240, u'x'));
  EXPECT_NEAR(view_.horizontalScrollBar()->maximum(), widest + 8 - view_.viewport()->width(), 1);
}

// A text of lines drawn from one of a few patterns of width, of characters
// of one, two and three bytes, tabs and wide ones beyond the first plane.
std::string RandomText(std::mt19937& random) {
  static const char* const kPieces[] = {"x",  "x",  "x",  " ", ".",
                                        "\t", "漢", "か", "ｶ", "\xF0\xA0\x80\x8B"};
  const auto below = [&](int n) { return int(random() % unsigned(n)); };
  const int lines = 1 + below(4000);
  const int pattern = below(4);
  const int period = 1 + below(300);
  std::string text;
  for (int line = 0; line < lines; ++line) {
    int width = line % 7;                                                          // a short saw
    if (pattern == 0) width = below(200);                                          // any width
    if (pattern == 1) width = line % period == 0 ? 20 + line / period : below(3);  // widening
    if (pattern == 2) width = line % period == 0 ? below(600) : 1;  // rare wide lines
    for (int i = 0; i < width; ++i) text += kPieces[below(std::size(kPieces))];
    if (line + 1 < lines || below(2) == 0) text += '\n';
  }
  return text;
}

void Mouse(TextView& view, QEvent::Type type, QPoint at, Qt::MouseButtons held,
           Qt::KeyboardModifiers modifiers = {}) {
  QMouseEvent event(type, at, view.viewport()->mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, modifiers);
  QApplication::sendEvent(view.viewport(), &event);
}

// One thing a user or a screen reader does, chosen at random.
void RandomStep(TextView& view, QAccessibleTextInterface& reader, std::mt19937& random) {
  const auto below = [&](int n) { return int(random() % unsigned(n)); };
  // Points inside the box and a little outside it.
  const auto point = [&] {
    return QPoint(below(view.width() + 80) - 40, below(view.height() + 80) - 40);
  };
  static const Qt::Key kKeys[] = {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Space,
                                  Qt::Key_End,      Qt::Key_Home,   Qt::Key_Down,
                                  Qt::Key_Up,       Qt::Key_Right,  Qt::Key_Left};
  switch (below(13)) {
    case 0:
    case 1: {  // the wheel spun, each step shown
      const int delta = below(3) ? -120 : 120;
      for (int steps = 1 + below(30); steps > 0; --steps) {
        Wheel(view, delta);
        Show(view);
      }
      break;
    }
    case 2:
      view.verticalScrollBar()->setValue(below(view.verticalScrollBar()->maximum() + 1));
      break;
    case 3:
      QTest::keyClick(&view, kKeys[below(std::size(kKeys))]);
      break;
    case 4:
      view.setGeometry(0, 0, 20 + below(600), 20 + below(400));
      break;
    case 5: {  // a drag, maybe out of the box
      const QPoint to = point();
      Mouse(view, QEvent::MouseButtonPress, point(), Qt::LeftButton);
      Mouse(view, QEvent::MouseMove, to, Qt::LeftButton);
      Mouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
      break;
    }
    case 6:
      Mouse(view, QEvent::MouseButtonPress, point(), Qt::LeftButton, Qt::ShiftModifier);
      break;
    case 7: {  // a double click, then a drag by words
      const QPoint at = point();
      Mouse(view, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
      Mouse(view, QEvent::MouseMove, point(), Qt::LeftButton);
      Mouse(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
      break;
    }
    case 8:
      view.SelectAll();
      break;
    case 9:  // zoom
      Wheel(view, below(2) ? -120 : 120, Qt::ControlModifier);
      break;
    case 10:
      reader.characterRect(below(reader.characterCount() + 1));
      reader.offsetAtPoint(view.viewport()->mapToGlobal(point()));
      break;
    case 11:
      reader.scrollToSubstring(below(reader.characterCount() + 1), reader.characterCount());
      break;
    default:
      reader.setSelection(0, below(reader.characterCount() + 1),
                          below(reader.characterCount() + 1));
      break;
  }
}

// Each seed a text and the steps taken over it.
class RandomTextViewTest : public TextViewRandomTest,
                           public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomTextViewTest, ScrollsResizesAndSelects) {
  QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(&view_)->textInterface();
  ASSERT_NE(reader, nullptr);
  std::mt19937 random(GetParam());
  view_.SetText(SharedText(RandomText(random)).Shared());
  for (int step = 0; step < 300; ++step) {
    RandomStep(view_, *reader, random);
    Show(view_);
    int start = 0, end = 0;
    reader->selection(0, &start, &end);
    ASSERT_EQ(reader->text(start, end), view_.SelectedText()) << "step " << step;
  }
  view_.SelectAll();
  EXPECT_EQ(view_.SelectedText(), view_.Text());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTextViewTest, ::testing::Range(1u, 9u));

}  // namespace
}  // namespace quorva::ui
