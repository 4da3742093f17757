#pragma once
#include <QFont>

namespace quorva::platform {

inline constexpr const char16_t* kGothicFamily = u"ＭＳ Ｐゴシック";
inline constexpr const char16_t* kPopFamily = u"HG創英角ポップ体";

// Makes the two Japanese face names resolve to installed stand-ins and sets
// the application's default font. Call once, after QApplication exists.
void InstallJapaneseFonts();

// The proportional Gothic face at a point size (9.75, 12, 14.25, 18, 24 ...).
QFont GothicFont(double points, bool bold = false);
// The pop-style face, always heavy.
QFont PopFont(double points);

}  // namespace quorva::platform
