#include "browser/text/text_buffers.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace quorva {
namespace {

// Enough for a preview's read, its decoded text in pieces and the text
// still shown while the next is decoded, in every encoding.
constexpr std::size_t kKeptBuffers = 40;
constexpr std::size_t kKeptBytes = std::size_t{32} << 20;

struct Kept {
  std::mutex mutex;
  std::vector<std::string> buffers;
  std::size_t bytes = 0;  // their capacities
};

// Never freed: a text may be let go while the program ends.
Kept& TheKept() {
  static auto* kept = new Kept;
  return *kept;
}

}  // namespace

std::string TakeTextBuffer(std::size_t size) {
  if (size >= kSmallestKeptBuffer) {
    Kept& kept = TheKept();
    std::lock_guard lock(kept.mutex);
    // The smallest that fits leaves the larger ones for larger texts.
    auto best = kept.buffers.end();
    for (auto it = kept.buffers.begin(); it != kept.buffers.end(); ++it) {
      if (it->capacity() >= size &&
          (best == kept.buffers.end() || it->capacity() < best->capacity()))
        best = it;
    }
    if (best != kept.buffers.end()) {
      std::string buffer = std::move(*best);
      kept.buffers.erase(best);
      kept.bytes -= buffer.capacity();
      buffer.resize(std::max(buffer.size(), size));
      return buffer;
    }
  }
  return std::string(size, '\0');
}

// Past the limits the largest go first: they serve only the rare texts
// that grow as large, where the many small ones serve every piece.
void GiveTextBuffer(std::string buffer) {
  if (buffer.capacity() < kSmallestKeptBuffer) return;
  std::vector<std::string> dropped;  // freed once the lock is let go
  Kept& kept = TheKept();
  std::lock_guard lock(kept.mutex);
  kept.bytes += buffer.capacity();
  kept.buffers.push_back(std::move(buffer));
  while (kept.bytes > kKeptBytes || kept.buffers.size() > kKeptBuffers) {
    const auto largest = std::max_element(
        kept.buffers.begin(), kept.buffers.end(),
        [](const std::string& a, const std::string& b) { return a.capacity() < b.capacity(); });
    kept.bytes -= largest->capacity();
    dropped.push_back(std::move(*largest));
    kept.buffers.erase(largest);
  }
}

}  // namespace quorva
