#pragma once
// Colours are 0x00BBGGRR values (red in the lowest byte) or system colours
// 0x800000nn, which map onto the palette's roles.

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace quorva::platform {

inline QColor ToQColor(std::uint32_t value, const QPalette& palette = QPalette()) {
  if (value & 0x80000000u) {
    switch (value & 0xFFu) {
      case 0x05:
        return palette.color(QPalette::Base);  // window background
      case 0x08:
        return palette.color(QPalette::Text);  // window text
      case 0x0F:
        return palette.color(QPalette::Button);  // button face
      case 0x12:
        return palette.color(QPalette::ButtonText);  // button text
      default:
        return palette.color(QPalette::WindowText);
    }
  }
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

}  // namespace quorva::platform
