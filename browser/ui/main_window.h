#pragma once
// The main window DaderIR: its controls at their places, each control event
// forwarded to one operation of the browser core, and Timer1, whose tick runs
// the core's RunTick and then copies the core's model onto the controls.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "browser/core/browser.h"
#include "browser/ui/late_text_previews.h"
#include "platform/workers/answer_wait.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace quorva {
class DefinitionDialog;
}
namespace quorva::platform {
class DirectoryWatcher;
class MountWatcher;
}  // namespace quorva::platform

namespace quorva::ui {

class CategoryList;
class DirectoryList;
class DriveBox;
class FilePage;
class PictureBox;
class RowLabel;
class StackingPlacer;
class TextView;
class VersionDialog;

// What the window needs from outside; the image box and the stacking are its own.
struct WindowServices {
  Opener& opener;
  HelpStarter& help;
  DriveSystem& drives;
  DirectoryReader& directories;
  std::string programDirectory;
  std::string configDirectory;  // the user's own folder for Quorva.dat; "" for none
  std::function<void()> exitProgram;
  // The drives follow its changes; without one they stay as at start.
  platform::MountWatcher* mounts = nullptr;
  PrefixReader* prefixes = nullptr;  // the files themselves when none
};

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(WindowServices services);
  ~MainWindow() override;

  // Runs the core's start-up and shows its first model. Throws
  // DefinitionsError when Quorva.dat cannot be read.
  void StartUp();
  // Starts Timer1 (1 ms).
  void StartTimer();
  // One tick of Timer1: the core's RunTick, then Apply. Timer1 stops after
  // a tick that left the core quiescent.
  void Tick();
  // Every event forwarded to the core comes through here, and starts Timer1
  // again if it rests.
  void Wake();

  // Bound to Command9 and joho_menu: each suspends the stacking and shows
  // its one dialog.
  void OpenDefinitionDialog();
  void OpenVersionDialog();
  void ExitProgram();

  Browser& Core() { return *browser_; }

 protected:
  // Closed from its frame: no operation runs, but the ticks stop with the window.
  void closeEvent(QCloseEvent* event) override;
  // A press or release of a key or a button in a dialog wakes the ticks:
  // the dialogs run operations on the core, as their buttons do.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Held while an arrow with the focus is disabled for a tick.
  bool focusNextPrevChild(bool next) override;

 private:
  void BuildMenu();
  void BuildControls();
  void BuildPreview();
  void SetTabOrder();
  void BindEvents();
  void StopTimer();
  void WakeWhenClosed(QWidget* dialog);
  // A handler that runs op, then wakes the ticks.
  template <typename Op>
  auto Forward(Op op) {
    // Constrained, so that a signal's extra arguments are left off as Qt does.
    return [this, op](auto&&... args)
               requires std::invocable<const Op&, decltype(args)...>
    {
      platform::BeginAction();
      op(std::forward<decltype(args)>(args)...);
      Wake();
    };
  }

  // Copies the core's model onto the controls, touching only what changed.
  void Apply();
  void ApplyRows(const MainWindowModel& model);
  void ApplyPreview(const MainWindowModel& model);
  void ApplyDirectories(const MainWindowModel& model);
  void ApplyArrow(QPushButton* arrow, bool enabled);

  WindowServices services_;
  LateTextPreviews previews_;
  std::unique_ptr<StackingPlacer> placer_;
  std::unique_ptr<Browser> browser_;
  platform::DirectoryWatcher* watcher_ = nullptr;
  QTimer* timer1_ = nullptr;
  bool ticking_ = false;  // from StartTimer until the window closes or the program ends
  bool wokenDuringTick_ = false;
  QPushButton* heldFocus_ = nullptr;  // the disabled arrow that keeps the focus
  bool holdingFocus_ = false;
  QPointer<DefinitionDialog> definitionDialog_;
  QPointer<VersionDialog> versionDialog_;

  // Controls, named as the window's definition names them.
  DriveBox* drive1_ = nullptr;
  DirectoryList* dir1_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QCheckBox* check3_ = nullptr;
  FilePage* picture1_ = nullptr;
  std::array<RowLabel*, kRowCount> komoku_{};
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command8_ = nullptr;
  QPushButton* command9_ = nullptr;
  QPushButton* command10_ = nullptr;
  QFrame* picture2_ = nullptr;
  TextView* text1_ = nullptr;
  QLabel* label1_ = nullptr;
  PictureBox* image1_ = nullptr;
  QLabel* label2_ = nullptr;
  CategoryList* list1_ = nullptr;

  // The model as last applied, so an idle tick writes nothing.
  struct Applied {
    std::array<RowView, kRowCount> komoku;
    std::vector<Drive> drives;
    std::string drive1;
    std::string watched;  // the directory the watcher follows
    std::uint64_t dir1Revision = 0;
    std::uint64_t list1Revision = 0;
    std::uint64_t text1Revision = 0;
    bool all = true;  // the first Apply writes everything
  };
  Applied applied_;
};

}  // namespace quorva::ui
