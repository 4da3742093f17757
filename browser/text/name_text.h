#pragma once
// How a file or folder name reads on screen. Names stay bytes everywhere
// else; this is only for showing them.

#include <string>
#include <string_view>

namespace quorva {

// UTF-8 as it is; a name that is not UTF-8 but whose every byte fits
// Shift-JIS, as the Japanese text it spells (old disks and archives hold
// such names); any other name unchanged, for the window to show U+FFFD
// where it is not UTF-8.
std::string ReadableName(std::string_view bytes);

}  // namespace quorva
