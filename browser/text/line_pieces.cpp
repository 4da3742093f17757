/*
 * Cuts a text at line feeds near evenly spaced marks, returning views that borrow its bytes.
 */
#include "browser/text/line_pieces.h"

#include <algorithm>

namespace quorva {
namespace {

constexpr std::size_t kMostPieces = 16;

}  // namespace

std::vector<std::string_view> LinePieces(std::string_view text) {
  const std::size_t n = std::clamp<std::size_t>(text.size() / kPieceSize, 1, kMostPieces);
  std::vector<std::string_view> pieces;
  std::size_t begin = 0;
  for (std::size_t i = 1; i < n; ++i) {
    // For 900000 bytes n is 3 and the marks are 300000 and 600000; a long line may carry begin
    // past a mark, and max keeps the search from going back.
    const std::size_t feed = text.find('\n', std::max(begin, text.size() / n * i));
    if (feed == std::string_view::npos) break;
    pieces.push_back(text.substr(begin, feed + 1 - begin));
    begin = feed + 1;
  }
  pieces.push_back(text.substr(begin));
  return pieces;
}

}  // namespace quorva
