#include "browser/text/text_lines.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "browser/text/text_buffers.h"

namespace quorva {
namespace {

// Where the rare breaks of text begin, in order. Found by the byte of each
// that memchr stops at least often in Japanese text, which is full of the
// others: the first of U+2028 and U+2029, the second of U+FDD0 and U+FDD1.
std::vector<std::size_t> RareBreaks(std::string_view text) {
  struct Sought {
    unsigned char byte;
    std::size_t place;  // in the break
  };
  std::vector<std::size_t> found;
  if (text.size() < 3) return found;
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = begin + text.size();
  for (const Sought sought : {Sought{0xE2, 0}, Sought{0xB7, 1}}) {
    const unsigned char* at = begin + sought.place;
    const unsigned char* last = end - (2 - sought.place);  // the bytes after it
    while ((at = static_cast<const unsigned char*>(
                std::memchr(at, sought.byte, std::size_t(last - at)))) != nullptr) {
      if (IsRareBreakAt(at - sought.place)) found.push_back(std::size_t(at - sought.place - begin));
      ++at;
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

void FindLines(std::string_view text, std::vector<LineSpan>& lines) {
  lines.clear();
  lines.reserve(text.size() / kBytesALine);
  const std::vector<std::size_t> rare = RareBreaks(text);
  auto nextRare = rare.begin();
  std::size_t begin = 0;
  while (true) {
    const void* feed = std::memchr(text.data() + begin, '\n', text.size() - begin);
    std::size_t at = feed ? std::size_t(static_cast<const char*>(feed) - text.data()) : text.size();
    std::size_t breakLength = 1;
    while (nextRare != rare.end() && *nextRare < begin) ++nextRare;
    if (nextRare != rare.end() && *nextRare < at) {
      at = *nextRare;
      breakLength = 3;
    } else if (feed == nullptr) {
      break;
    }
    lines.push_back({std::uint32_t(begin), std::uint32_t(at)});
    begin = at + breakLength;
  }
  lines.push_back({std::uint32_t(begin), std::uint32_t(text.size())});
}

LinedText WithLines(std::string text) {
  std::vector<LineSpan> lines = TakeLineBuffer(text.size() / kBytesALine);
  FindLines(text, lines);
  return {std::move(text), std::move(lines)};
}

}  // namespace quorva
