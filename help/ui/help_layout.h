#pragma once
// Places and sizes of the help window's controls, in twips, each relative to
// the control that holds it, and the fonts and colours of its controls.

#include <QFont>
#include <QLine>
#include <QRect>
#include <cstdint>

#include "platform/widgets/fonts.h"
#include "platform/widgets/twips.h"

namespace quorva::help {

struct TwipsBox {
  int left, top, width, height;
  QRect Pixels() const { return platform::TwipsRect(left, top, width, height); }
};

struct TwipsSegment {
  int x1, y1, x2, y2;
  QLine Pixels() const { return platform::TwipsLine(x1, y1, x2, y2); }
};

// The window and its page area.
inline constexpr int kClientWidth = 6660, kClientHeight = 7455;
inline constexpr int kFirstLeft = 2910, kFirstTop = 2115;
inline constexpr TwipsBox kPageArea{0, 960, 6375, 6495};  // Picture1
inline constexpr TwipsBox kTitle{0, 360, 6255, 615};      // Main_Logo
inline constexpr TwipsBox kScrollBar{6360, 960, 255, 6455};
inline constexpr TwipsSegment kButtonBarLine{0, 270, 6720, 270};  // Line1

// In the page area.
inline constexpr TwipsBox kBody{120, 240, 5655, 5895};           // Label2(0), Label5 and Label6
inline constexpr TwipsBox kContact{1200, 2880, 3735, 1575};      // Label10
inline constexpr TwipsSegment kPageTopLine{0, 0, 6360, 0};       // Line2
inline constexpr TwipsBox kDefinitionLink{360, 1200, 615, 255};  // Label8, inside page 3's text
inline constexpr TwipsBox kLogoBox{720, 5280, 5175, 975};        // Picture6
inline constexpr TwipsBox kProductName{600, 60, 3975, 495};      // Label19, in the logo box
inline constexpr TwipsBox kCopyright{960, 480, 2655, 375};       // Label20, in the logo box

// The pop-up boxes, in the page area; their shadows lie 120 twips right and down.
inline constexpr int kShadowOffset = 120;
inline constexpr TwipsBox kReqBox{1200, 2040, 2655, 2175};   // Picture2(0)
inline constexpr TwipsBox kEnvBox{1200, 3600, 2415, 2175};   // Picture4
inline constexpr TwipsBox kReqHeading{120, 120, 1095, 255};  // Label17
inline constexpr TwipsBox kReqText{120, 600, 2535, 1455};    // Label7
inline constexpr TwipsBox kReqNote{120, 1185, 1455, 375};    // nanka, over Label7's gap
inline constexpr TwipsBox kEnvHeading{120, 120, 1215, 255};  // Label14
inline constexpr TwipsBox kEnvText{120, 480, 2175, 1455};    // Label15

// Colours as 0x00BBGGRR, or 0x800000nn for a colour of the system's.
inline constexpr std::uint32_t kWindowBackground = 0x80000005;
inline constexpr std::uint32_t kWindowText = 0x80000008;
inline constexpr std::uint32_t kGreen = 0x00008000;  // links and their underlines
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kShadowGrey = 0x00E0E0E0;

inline QFont TextFont() {
  return platform::GothicFont(12);
}
inline QFont TitleFont() {
  return platform::GothicFont(24);
}
inline QFont LargeFont(bool bold = false) {
  return platform::GothicFont(14.25, bold);
}
inline QFont HeadingFont() {
  return platform::GothicFont(12, true);
}

}  // namespace quorva::help
