#include "browser/text/text_file.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "browser/text/text_buffers.h"
#include "browser/text/text_codes.h"
#include "platform/files/regular_file.h"

namespace quorva {
namespace {

bool HasUtf16Mark(std::string_view bytes) {
  return bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark);
}

void CutToWholeText(std::string& bytes) {
  if (HasUtf16Mark(bytes)) {
    bytes.resize(bytes.size() & ~std::size_t{1});
    return;
  }
  // memrchr, as a 4 MiB cut without a line break is scanned to its start.
  // Only a CR after the last line feed can end the last line: a log has
  // none, and is not scanned a second time.
  const auto* feed = static_cast<const char*>(::memrchr(bytes.data(), '\n', bytes.size()));
  const char* after = feed ? feed + 1 : bytes.data();
  const auto* cr = static_cast<const char*>(
      ::memrchr(after, '\r', static_cast<std::size_t>(bytes.data() + bytes.size() - after)));
  const char* last = cr ? cr : feed;  // null if neither
  if (last != nullptr) bytes.resize(static_cast<std::size_t>(last - bytes.data()) + 1);
}

}  // namespace

std::string ReadFilePrefix(const std::string& path, std::size_t limit) {
  std::string bytes;
  // One byte past the limit tells a cut file from one that just fits.
  if (platform::ReadRegularFile(path, limit + 1, bytes, TakeTextBuffer) != 0) {
    GiveTextBuffer(std::move(bytes));
    return {};
  }
  if (bytes.size() > limit) {
    bytes.resize(limit);
    CutToWholeText(bytes);
  }
  return bytes;
}

}  // namespace quorva
