#pragma once

namespace quorva::help {

// Puts the viewer's window into the topmost layer without activating or
// moving it. Called on every tick; the window layer provides the real one.
class TopmostPlacement {
 public:
  virtual ~TopmostPlacement() = default;
  virtual void KeepTopmost() = 0;
};

}  // namespace quorva::help
