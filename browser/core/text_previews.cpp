/*
 * Decodes a file's bounded prefix into preview text before returning.
 */
#include "browser/core/text_previews.h"

#include "browser/text/text_decoding.h"
#include "browser/text/text_file.h"

namespace quorva {

std::optional<LinedText> FileTextPreviews::Read(const std::string& path) {
  // A file that cannot be read still gives a value, not nullopt.
  return DecodeTextPreview(ReadFilePrefix(path, kTextPreviewLimit));
}

}  // namespace quorva
