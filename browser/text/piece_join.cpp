#include "browser/text/piece_join.h"

#include <cstring>
#include <utility>

#include "browser/text/text_buffers.h"

namespace quorva {

PieceJoin::PieceJoin(std::size_t pieces, std::size_t size)
    : pieces_(pieces),
      joined_{TakeTextBuffer(size + size / 2 + 16), TakeLineBuffer(size / 32)},
      at_(pieces + 1),
      late_(pieces) {}

// The lines are appended in turn, a few microseconds a piece; the text is
// copied after the turn, beside the other pieces' copies.
void PieceJoin::Put(std::size_t i, TextSink& sink) {
  const std::string_view text = sink.Finish();
  const std::vector<LineSpan>& lines = sink.Lines();
  for (std::size_t placed; (placed = placed_.load(std::memory_order_acquire)) != i;)
    placed_.wait(placed, std::memory_order_acquire);
  const std::size_t at = at_[i];
  at_[i + 1] = at + text.size();
  if (i != 0) joined_.lines.pop_back();
  for (const LineSpan& line : lines)
    joined_.lines.push_back({line.begin + std::uint32_t(at), line.end + std::uint32_t(at)});
  placed_.store(i + 1, std::memory_order_release);
  placed_.notify_all();
  if (at_[i + 1] > joined_.text.size()) {
    late_[i].emplace(std::move(sink));
    return;
  }
  std::memcpy(joined_.text.data() + at, text.data(), text.size());
  sink.GiveBuffer();
}

// Pieces past the room are rare: text that many characters of three bytes
// each make longer, or that needs a mark for many bytes.
LinedText PieceJoin::Take() {
  const std::size_t size = at_[pieces_];
  if (size > joined_.text.size()) {
    std::string larger = TakeTextBuffer(size);
    std::size_t first = 0;  // the first piece past the room
    while (!late_[first]) ++first;
    std::memcpy(larger.data(), joined_.text.data(), at_[first]);
    GiveTextBuffer(std::exchange(joined_.text, std::move(larger)));
    for (std::size_t i = first; i < pieces_; ++i) {
      const std::string_view text = late_[i]->Text();
      std::memcpy(joined_.text.data() + at_[i], text.data(), text.size());
      late_[i]->GiveBuffer();
    }
  }
  joined_.text.resize(size);
  return std::move(joined_);
}

}  // namespace quorva
