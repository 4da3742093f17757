#pragma once
// The help viewer's whole run-time state. Handlers change it; HelpTick turns
// it into what the window shows.

#include <cstdint>

namespace quorva::help {

inline constexpr std::int16_t kFirstPage = 1;
inline constexpr std::int16_t kLastPage = 7;

struct HelpState {
  std::int16_t CurrentPage = kFirstPage;
  bool ReqBoxOpen = false;  // the operating-requirements box
  std::int16_t ReqBoxTicks = 1;
  bool EnvBoxOpen = false;  // the development-environment box
  std::int16_t EnvBoxTicks = 1;
};

}  // namespace quorva::help
