// The category list and the drive selector hear of gaining the focus only
// when the focus moved to them: a Tab, a click, a shortcut or the program's
// own dialog closing. Coming back from another program, from the menu bar's
// keyboard mode or from a closed menu keeps the user's place.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <functional>

#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

// What the platform says when another program's window takes the focus,
// and when one of the program's own windows gets it back.
void FocusLeavesTheProgram() {
  emit qApp->focusWindowChanged(nullptr);
}
void FocusReturnsTo(QWidget* window) {
  emit qApp->focusWindowChanged(window->windowHandle());
}

struct FocusCase {
  const char* name;
  Qt::FocusReason reason;
  bool fromAnotherProgram;
  bool gains;
};

const FocusCase kCases[] = {
    {"Tab", Qt::TabFocusReason, false, true},
    {"Shift+Tab", Qt::BacktabFocusReason, false, true},
    {"a click", Qt::MouseFocusReason, false, true},
    {"a shortcut", Qt::ShortcutFocusReason, false, true},
    {"moved by the program", Qt::OtherFocusReason, false, true},
    {"back from the program's own dialog", Qt::ActiveWindowFocusReason, false, true},
    {"back from another program", Qt::ActiveWindowFocusReason, true, false},
    {"leaving the menu bar's keyboard mode", Qt::MenuBarFocusReason, false, false},
    {"a menu closed", Qt::PopupFocusReason, false, false},
};

// For each case: row 7 of the second page chosen, then the focus taken
// away from the control and handed back for the case's reason.
struct FocusGain : WindowTest {
  void ForEachCase(const char* control, const std::function<void(const FocusCase&)>& expect) {
    for (const FocusCase& c : kCases) {
      SCOPED_TRACE(c.name);
      window.reset();
      ChooseRowSeven();
      FocusAgain(Find<QWidget>(control), c);
      expect(c);
    }
  }
  void ChooseRowSeven() {
    OpenNumbered(30);
    window->Core().PageDown();
    Tick(2);
    Click(Row(7));
    Tick();
    ASSERT_EQ(State().SelectedRow, 7);
    ASSERT_EQ(State().TopIndex, 10);
    ASSERT_EQ(State().StackMode, Normal);
  }
  void FocusAgain(QWidget* control, const FocusCase& c) {
    Find<QWidget>("Check1")->setFocus(Qt::TabFocusReason);
    if (c.fromAnotherProgram) FocusLeavesTheProgram();
    control->setFocus(c.reason);
    ASSERT_TRUE(control->hasFocus());
    FocusReturnsTo(window.get());
  }
};

TEST_F(FocusGain, TheCategoryListKeepsTheChosenRowUnlessTheFocusMovedToIt) {
  ForEachCase("List1", [this](const FocusCase& c) {
    EXPECT_EQ(State().SelectedRow, c.gains ? 0 : 7);
    EXPECT_EQ(State().TopIndex, c.gains ? 0 : 10);
  });
}

TEST_F(FocusGain, TheDriveSelectorSuspendsTheStackingOnlyWhenTheFocusMovedToIt) {
  ForEachCase("Drive1", [this](const FocusCase& c) {
    EXPECT_EQ(State().StackMode, c.gains ? Suspended : Normal);
  });
}

}  // namespace
}  // namespace quorva::ui
