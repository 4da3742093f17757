#include "browser/text/text_buffers.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace quorva {
namespace {

std::size_t BytesOf(const std::string& buffer) {
  return buffer.capacity();
}
std::size_t BytesOf(const std::vector<LineSpan>& buffer) {
  return buffer.capacity() * sizeof(LineSpan);
}

// Buffers of one kind from so many bytes up, up to so many and so many
// bytes in all.
template <class Buffer>
class Kept {
 public:
  Kept(std::size_t smallest, std::size_t buffers, std::size_t bytes)
      : smallest_(smallest), mostBuffers_(buffers), mostBytes_(bytes) {}

  // The smallest of at least bytes, which leaves the larger ones for larger
  // texts; an empty one if none is.
  Buffer Take(std::size_t bytes) {
    if (bytes < smallest_) return {};
    std::lock_guard lock(mutex_);
    auto best = buffers_.end();
    for (auto it = buffers_.begin(); it != buffers_.end(); ++it) {
      if (BytesOf(*it) >= bytes && (best == buffers_.end() || BytesOf(*it) < BytesOf(*best)))
        best = it;
    }
    if (best == buffers_.end()) return {};
    Buffer buffer = std::move(*best);
    buffers_.erase(best);
    bytes_ -= BytesOf(buffer);
    return buffer;
  }

  // Past the limits the largest go first: they serve only the rare texts
  // that grow as large, where the small ones serve every read.
  void Give(Buffer buffer) {
    if (BytesOf(buffer) < smallest_) return;
    std::vector<Buffer> dropped;  // freed once the lock is let go
    std::lock_guard lock(mutex_);
    bytes_ += BytesOf(buffer);
    buffers_.push_back(std::move(buffer));
    while (bytes_ > mostBytes_ || buffers_.size() > mostBuffers_) {
      const auto largest = std::max_element(
          buffers_.begin(), buffers_.end(),
          [](const Buffer& a, const Buffer& b) { return BytesOf(a) < BytesOf(b); });
      bytes_ -= BytesOf(*largest);
      dropped.push_back(std::move(*largest));
      buffers_.erase(largest);
    }
  }

 private:
  const std::size_t smallest_;
  const std::size_t mostBuffers_;
  const std::size_t mostBytes_;
  std::mutex mutex_;
  std::vector<Buffer> buffers_;
  std::size_t bytes_ = 0;  // their capacities
};

// Enough for a preview's read, its decoded text and the text still shown
// while the next is decoded, in every encoding. Never freed: a text may be
// let go while the program ends.
Kept<std::string>& KeptTexts() {
  static auto* kept = new Kept<std::string>(kSmallestKeptBuffer, 8, std::size_t{24} << 20);
  return *kept;
}

// The lines of the text shown and of the next.
Kept<std::vector<LineSpan>>& KeptLines() {
  static auto* kept = new Kept<std::vector<LineSpan>>(kSmallestKeptBuffer, 4, std::size_t{8} << 20);
  return *kept;
}

}  // namespace

std::string TakeTextBuffer(std::size_t size) {
  std::string buffer = KeptTexts().Take(size);
  buffer.resize(std::max(buffer.size(), size));
  return buffer;
}

void GiveTextBuffer(std::string buffer) {
  KeptTexts().Give(std::move(buffer));
}

std::vector<LineSpan> TakeLineBuffer(std::size_t count) {
  std::vector<LineSpan> lines = KeptLines().Take(count * sizeof(LineSpan));
  lines.clear();
  lines.reserve(count);
  return lines;
}

void GiveLineBuffer(std::vector<LineSpan> lines) {
  KeptLines().Give(std::move(lines));
}

}  // namespace quorva
