#pragma once
// Passes every placement on to the real placer and remembers the last one
// made, so that the core can tell whether a tick placed the window as the
// tick before did.

#include <utility>

#include "browser/core/services.h"
#include "browser/core/tick_facts.h"

namespace quorva {

class PlacementRecord final : public WindowPlacer {
 public:
  explicit PlacementRecord(WindowPlacer& placer) : placer_(placer) {}

  void KeepTopmost() override { Made(Placement::Topmost).KeepTopmost(); }
  void KeepNormal() override { Made(Placement::Normal).KeepNormal(); }
  void DropForDialog() override { Made(Placement::Drop).DropForDialog(); }
  bool Pending() const override { return placer_.Pending(); }

  // The last placement since the last call, None if there was none.
  Placement TakeLast() { return std::exchange(last_, Placement::None); }

 private:
  WindowPlacer& Made(Placement placement) {
    last_ = placement;
    return placer_;
  }

  WindowPlacer& placer_;
  Placement last_ = Placement::None;
};

}  // namespace quorva
