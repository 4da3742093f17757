#pragma once
// Quorva.dat: the eight user-defined extensions, one line of eight quoted
// fields. Texts are raw bytes in the system's encoding.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace quorva {

// UserExt(1)..UserExt(8) live at indexes 0..7.
using UserExtensions = std::array<std::string, 8>;

// A failure on Quorva.dat; what() names the file and what went wrong.
class DefinitionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Far more than eight extensions ever need; a larger file is refused.
inline constexpr std::size_t kMaxDefinitionsSize = 64 * 1024;

// Reads the eight fields into ext (a leading UTF-8 byte-order mark skipped),
// one after another, so a failure at field k leaves fields 1..k-1 replaced.
// Throws DefinitionsError when the file is missing, unreadable, no regular
// file, larger than kMaxDefinitionsSize, or ends before the eighth field
// begins.
void LoadDefinitions(const std::string& path, UserExtensions& ext);

// Replaces the file with the one line built from texts. A link stays a link
// and its final target gets the line; mode, owner and group stay. The target
// is replaced whole in its own folder, so the old file stays until the new
// one is complete; a file with other hard links, or one in a folder the user
// cannot write, is written over in place instead. Throws DefinitionsError,
// leaving the file as it was, when it cannot be written or a text would not
// read back.
void SaveDefinitions(const std::string& path, const UserExtensions& texts);

}  // namespace quorva
