#pragma once
// Turns the bytes of a text file into UTF-8 for the preview. A byte-order
// mark decides; otherwise text that is valid UTF-8 stays as it is, text that
// is valid Shift-JIS (CP932) is decoded as such, and anything else is read
// as UTF-8 with U+FFFD for the bytes that do not fit. CR LF and lone CR
// become LF.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorva {

// The longest line of a preview, in characters; a longer one is broken
// into lines of this length. A text box takes seconds to lay out one line
// of millions of characters (a log without line breaks, a sparse file).
inline constexpr std::size_t kLongestPreviewLine = 1024;

std::string DecodeTextPreview(std::string_view bytes);

}  // namespace quorva
