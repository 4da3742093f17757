#include "browser/text/text_file.h"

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
  std::size_t lastBreak = bytes.find_last_of("\r\n");
  if (lastBreak != std::string::npos) bytes.resize(lastBreak + 1);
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
