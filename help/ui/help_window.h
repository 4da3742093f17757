#pragma once
// Form1, the help viewer's one window. Its handlers forward to the core and
// move the focus; Tick runs HelpTick and copies what it shows onto the
// widgets, writing only what differs from what they already show.

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>

#include "help/core/help_state.h"
#include "help/core/help_view.h"
#include "help/core/topmost.h"
#include "help/ui/page_area.h"

class QFrame;
class QPushButton;

namespace quorva::help {

class HelpWindow : public QMainWindow {
 public:
  // Without a placement the window keeps itself topmost on X11.
  explicit HelpWindow(TopmostPlacement* placement = nullptr);
  ~HelpWindow() override;

  void Tick();  // Timer1
  const HelpState& State() const { return state_; }

 private:
  void BuildMenus();
  QWidget* BuildContainer();
  void BuildButtons(QWidget* container);
  void SetTabOrder();
  void Bind();
  void Apply(const HelpView& view);
  void Press(void (*act)(HelpState&));
  void FocusContainer();
  void KeepFocusOff(QWidget* control, bool shown);

  HelpState state_;
  std::unique_ptr<TopmostPlacement> ownPlacement_;
  TopmostPlacement* placement_;
  std::optional<HelpView> shown_;
  QString toldTitle_;  // the page a reader was last told the container shows
  QFrame* container_;  // Container_Pic
  QPushButton* contents_;
  QPushButton* keyword_;
  QPushButton* back_;
  QPushButton* print_;
  QPushButton* prev_;
  QPushButton* next_;
  TextLabel* title_;  // Main_Logo
  PageArea page_;
};

}  // namespace quorva::help
