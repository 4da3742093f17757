#pragma once
// Turns the bytes of a text file into UTF-8 for the preview. A byte-order
// mark decides; otherwise text that is valid UTF-8 stays as it is, text that
// is valid Shift-JIS (CP932) is decoded as such, and anything else is read
// as UTF-8 with U+FFFD for the bytes that do not fit. CR LF and lone CR
// become LF.

#include <string>
#include <string_view>

namespace quorva {

std::string DecodeTextPreview(std::string_view bytes);

}  // namespace quorva
