#include "browser/core/text_file.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace quorva {
namespace {

bool HasUtf16Mark(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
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
  // Only a regular file: opening a FIFO would wait for a writer.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return bytes;
  std::ifstream in(path, std::ios::binary);
  if (!in) return bytes;
  // One byte past the limit tells a cut file from one that just fits.
  bytes.resize(limit + 1);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > limit) {
    bytes.resize(limit);
    CutToWholeText(bytes);
  }
  return bytes;
}

}  // namespace quorva
