/*
 * Keeps one preview read at a time: Read starts it and returns the text if it comes within the
 * wait, else a later TakeLate hands it over.
 */
#include "browser/ui/late_text_previews.h"

#include <utility>

#include "browser/text/text_decoding.h"
#include "browser/text/text_file.h"

namespace quorva::ui {

// Decoded where it was read, while its bytes are still at hand.
std::optional<LinedText> LateTextPreviews::Read(const std::string& path) {
  // Replaces the call for the former path, so TakeLate cannot return that file's text. The job
  // captures copies, not this, as it may outlast the wait.
  reading_ = platform::LateCall<LinedText>::Start(
      platform::CallKind::kTextRead, path,
      [path, prefixes = prefixes_] {
        std::string bytes = prefixes ? prefixes->ReadPrefix(path, kTextPreviewLimit)
                                     : ReadFilePrefix(path, kTextPreviewLimit);
        return DecodeTextPreview(std::move(bytes));
      },
      wake_);
  if (!reading_.Await()) return std::nullopt;
  return reading_.Take();
}

std::optional<LinedText> LateTextPreviews::TakeLate() {
  if (!reading_.Ready()) return std::nullopt;
  return reading_.Take();
}

}  // namespace quorva::ui
