#pragma once
// The seven fixed pages. Each body has gaps, runs of blanks over which the
// words of the blue and red overlays fall: an overlay is blanks and its
// coloured words only, its blank counts fitted to the page's font and width.

#include <array>
#include <cstdint>
#include <string_view>

namespace quorva::help {

inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kButtonText = 0x80000012;

struct PageRow {
  std::string_view title;
  std::uint32_t titleColour;
  std::string_view body;
  std::string_view blueOverlay;
  std::string_view redOverlay;
};

const std::array<PageRow, 7>& PageTable();

}  // namespace quorva::help
