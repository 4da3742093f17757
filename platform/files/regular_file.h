#pragma once
// Reading a file that the user may have swapped for something else. Plain C++
// and POSIX, no Qt, so the core and the definitions file use it too.

#include <cstddef>
#include <string>

namespace quorva::platform {

// The error of a path that names something other than a regular file (a
// directory, a FIFO, a device); distinct from every errno value.
inline constexpr int kNotRegularFile = -1;

// A descriptor of path, read-only unless forWriting, or -1 with errno set
// (kNotRegularFile when it is no regular file). The type is checked on the
// opened descriptor, and the open does not wait: a FIFO swapped in after a
// check by name would otherwise block the caller until a reader or writer came.
int OpenRegularFile(const std::string& path, bool forWriting = false);

// The first bytes of the regular file path, at most limit of them, into out.
// take, if given, makes out for a file of the size it is given; the room
// of the string it returns (its size, then its capacity) is used as it is.
// 0, or the errno value (or kNotRegularFile) of the failure.
int ReadRegularFile(const std::string& path, std::size_t limit, std::string& out,
                    std::string (*take)(std::size_t) = nullptr);

}  // namespace quorva::platform
