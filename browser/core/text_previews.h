#pragma once
#include <optional>
#include <string>

#include "browser/core/services.h"

namespace quorva {

// The previews read and decoded by the caller, the portable form: nothing
// is ever late.
class FileTextPreviews : public TextPreviewReader {
 public:
  std::optional<LinedText> Read(const std::string& path) override;
  std::optional<LinedText> TakeLate() override { return std::nullopt; }
  void WakeOnArrival(std::function<void()>) override {}
};

}  // namespace quorva
