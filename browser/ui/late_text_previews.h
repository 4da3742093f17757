#pragma once
// The text previews of the window: each file's first bytes are read and
// decoded on a worker, and waited for only up to the bound of the user's
// action (answer_wait.h), so that a file on a slow or dead disk holds up
// nothing. A read that comes later is taken by the next tick, which its
// arrival wakes. Plain C++, no Qt.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "browser/core/services.h"
#include "platform/workers/late_call.h"

namespace quorva::ui {

// How a preview's bytes are read, as ReadFilePrefix reads them: tests
// hold a read here.
class PrefixReader {
 public:
  virtual ~PrefixReader() = default;
  virtual std::string ReadPrefix(const std::string& path, std::size_t limit) = 0;
};

class LateTextPreviews : public TextPreviewReader {
 public:
  // prefixes: the files themselves when none.
  explicit LateTextPreviews(PrefixReader* prefixes = nullptr) : prefixes_(prefixes) {}
  ~LateTextPreviews() override { wake_.Set(nullptr); }

  std::optional<LinedText> Read(const std::string& path) override;
  std::optional<LinedText> TakeLate() override;
  void WakeOnArrival(std::function<void()> wake) override { wake_.Set(std::move(wake)); }

 private:
  PrefixReader* prefixes_;
  platform::LateCall<LinedText> reading_;
  platform::Wakeup wake_;
};

}  // namespace quorva::ui
