#pragma once
#include <cstddef>
#include <string>

namespace quorva {

// The most of a file that the text preview reads: enough for any screenful,
// bounded so a multi-gigabyte log costs no more than a small file.
inline constexpr std::size_t kTextPreviewLimit = std::size_t{4} << 20;

// The first bytes of the file, at most limit of them; empty when the file
// cannot be opened or read, or is no regular file (never waiting on a FIFO).
// A cut file ends at its last line break (UTF-16: at a whole code unit), so
// the cut splits no character and the encoding is still recognised.
std::string ReadFilePrefix(const std::string& path, std::size_t limit);

}  // namespace quorva
