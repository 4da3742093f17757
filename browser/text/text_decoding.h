#pragma once
// Turns the bytes of a text file into UTF-8 for the preview, in the encoding
// that DetectTextEncoding guesses (UTF-8, UTF-16 with a byte-order mark,
// Shift-JIS, EUC-JP or ISO-2022-JP). Bytes that do not fit show as U+FFFD.
// CR LF and lone CR become LF.

#include <cstddef>
#include <string>
#include <string_view>

#include "browser/text/text_detection.h"
#include "browser/text/text_lines.h"

namespace quorva {

// The longest line of a preview, in characters; a longer one is broken
// into lines of this length. A text box takes seconds to lay out one line
// of millions of characters (a log without line breaks, a sparse file).
inline constexpr std::size_t kLongestPreviewLine = 1024;

// Takes the bytes: a text that is already as the preview shows it (UTF-8
// needing no change) comes back as it is, without a copy. The lines come
// with the text.
LinedText DecodeTextPreview(std::string bytes);

// The same in a given encoding; a byte-order mark that the encoding
// implies is skipped.
LinedText DecodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace quorva
