#pragma once
// Cutting a long text into pieces for several processors to read at once:
// a 4 MiB preview of Japanese text is most of what a click on it costs.
// Each piece but the last ends at a line feed, which in every encoding read
// in pieces is a character of its own, so each piece starts as a text does.

#include <cstddef>
#include <string_view>
#include <vector>

namespace quorva {

// Texts under twice this size stay whole: a smaller piece costs less to
// read than to hand to another processor.
inline constexpr std::size_t kPieceSize = std::size_t{256} << 10;

// text in pieces of about kPieceSize, at most sixteen; one piece if the
// text has no line feed to cut at.
std::vector<std::string_view> LinePieces(std::string_view text);

}  // namespace quorva
