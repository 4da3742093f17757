#pragma once
// What the help window shows, as HelpTick computes it. The window copies it
// onto its widgets.

#include <array>
#include <cstdint>
#include <string_view>

namespace quorva::help {

// The links of the page area; each one's underline is shown with it.
enum class Link {
  Label1,   // "プログラムについて"
  Label13,  // "使い方"
  label3,   // "動作条件", opens the operating-requirements box
  Label4,   // "使用条件"
  Label9,   // "定義する"
  Label11,  // "作者から"
  Label16,  // "開発環境", opens the development-environment box
  Label12,  // "その他"
  Label8,   // "定義", inside the text of page 3
};
inline constexpr int kLinkCount = 9;

struct HelpView {
  std::string_view title;
  std::uint32_t titleColour = 0;
  std::string_view body;
  std::string_view blueOverlay;
  std::string_view redOverlay;
  std::array<bool, kLinkCount> linkShown{};
  bool contactShown = false;  // Label10
  bool logoShown = false;     // Picture6
  bool prevEnabled = false;   // Maeya_botan
  bool nextEnabled = false;   // Tugiya_botan
  bool reqBoxShown = false;   // Picture2(0) with its shadow Picture2(1)
  bool envBoxShown = false;   // Picture4 with its shadow Picture3

  bool Shown(Link link) const { return linkShown[static_cast<int>(link)]; }
  bool operator==(const HelpView&) const = default;
};

}  // namespace quorva::help
