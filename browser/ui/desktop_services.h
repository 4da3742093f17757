#pragma once
// The browser's services from the desktop: opening a path, starting the help
// viewer, and placing the main window in the stacking order.

#include <string>

#include "browser/core/services.h"
#include "platform/x11/x11_stacking.h"

namespace quorva::ui {

class DesktopOpener : public Opener {
 public:
  void Open(const std::string& path) override;
};

class CompanionHelpStarter : public HelpStarter {
 public:
  explicit CompanionHelpStarter(std::string programDirectory)
      : programDirectory_(std::move(programDirectory)) {}
  void StartHelp() override;

 private:
  std::string programDirectory_;
};

class StackingPlacer : public WindowPlacer {
 public:
  explicit StackingPlacer(QWidget* window) : stacking_(window) {}
  void KeepTopmost() override { stacking_.KeepTopmost(); }
  void KeepNormal() override { stacking_.KeepNormal(); }
  void DropForDialog() override { stacking_.DropForDialog(); }
  bool Pending() const override { return stacking_.Pending(); }
  // The window manager changed what the next placement reads.
  void OnChange(std::function<void()> notify) { stacking_.OnChange(std::move(notify)); }

 private:
  platform::X11Stacking stacking_;
};

}  // namespace quorva::ui
