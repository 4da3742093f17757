#pragma once
// The decoded pieces of a long text put one after the other, with their
// lines, by the processors that decoded them: each copies its piece into
// place as soon as the pieces before it have theirs, while the later ones
// are still being decoded, so the copy costs hardly more than one piece's.

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

#include "browser/text/text_lines.h"
#include "browser/text/text_sink.h"

namespace quorva {

class PieceJoin {
 public:
  // For the pieces of a text of size bytes, which is expected to come out
  // at most half again as long; one that comes out longer is copied on at
  // the end.
  PieceJoin(std::size_t pieces, std::size_t size);

  // Piece i, decoded into sink, from the thread that decoded it: waits
  // until the pieces before it have their places. Each piece but the last
  // ends in a line feed, so its last line is the empty one where the next
  // piece's first begins.
  void Put(std::size_t i, TextSink& sink);

  // The text, once every piece is in.
  LinedText Take();

 private:
  const std::size_t pieces_;
  LinedText joined_;
  std::vector<std::size_t> at_;  // where each piece goes, known once the one before is in
  std::atomic<std::size_t> placed_{0};
  std::vector<std::optional<TextSink>> late_;  // pieces past the room, copied by Take
};

}  // namespace quorva
