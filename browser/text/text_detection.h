#pragma once
// The guess of a text file's encoding from its first bytes. A byte-order
// mark decides; 7-bit text with ISO-2022-JP escapes is ISO-2022-JP; valid
// UTF-8 stays UTF-8; otherwise Shift-JIS and EUC-JP are both read, and the
// one with fewer bad bytes and more of what Japanese text is made of (kana,
// punctuation, common kanji) wins, provided it looks like Japanese at all.
// Anything else is UTF-8 with U+FFFD for the bytes that do not fit.

#include <string_view>

namespace quorva {

enum class TextEncoding { kUtf8, kUtf8Bom, kUtf16Le, kUtf16Be, kShiftJis, kEucJp, kIso2022Jp };

TextEncoding DetectTextEncoding(std::string_view bytes);

}  // namespace quorva
