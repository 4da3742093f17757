#include "browser/text/text_buffers.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace quorva {
namespace {

// Enough for a preview's read, its decoded text in pieces and the text
// still shown while the next is decoded.
constexpr std::size_t kKeptBuffers = 24;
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
      return buffer;
    }
  }
  std::string buffer;
  buffer.reserve(size);  // pages are touched only as they are written
  return buffer;
}

// What is not kept goes with buffer as this returns, once the lock is let go.
void GiveTextBuffer(std::string buffer) {
  const std::size_t capacity = buffer.capacity();
  if (capacity < kSmallestKeptBuffer) return;
  Kept& kept = TheKept();
  std::lock_guard lock(kept.mutex);
  if (kept.buffers.size() < kKeptBuffers && kept.bytes + capacity <= kKeptBytes) {
    kept.buffers.push_back(std::move(buffer));
    kept.bytes += capacity;
    return;
  }
  // Full: the larger of this and the smallest kept stays, if it fits.
  const auto smallest = std::min_element(
      kept.buffers.begin(), kept.buffers.end(),
      [](const std::string& a, const std::string& b) { return a.capacity() < b.capacity(); });
  if (smallest == kept.buffers.end() || smallest->capacity() >= capacity ||
      kept.bytes - smallest->capacity() + capacity > kKeptBytes)
    return;
  kept.bytes = kept.bytes - smallest->capacity() + capacity;
  std::swap(*smallest, buffer);
}

}  // namespace quorva
