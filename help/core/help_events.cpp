#include "help/core/help_events.h"

namespace quorva::help {

void ShowContents(HelpState& s) {
  s.CurrentPage = kFirstPage;
}

void GoBack(HelpState& s) {
  if (s.CurrentPage > kFirstPage) --s.CurrentPage;
}

void GoNext(HelpState& s) {
  if (s.CurrentPage < kLastPage) ++s.CurrentPage;
}

void FollowPageLink(HelpState& s, std::int16_t page) {
  s.CurrentPage = page;
  s.ReqBoxOpen = false;
  s.EnvBoxOpen = false;
}

void FollowDefineLink(HelpState& s) {
  s.CurrentPage = 5;
  s.ReqBoxOpen = false;
}

// A click on an open box's link closes it; on a closed one it opens it and
// closes the other. Either way the box's count starts again.
void ToggleReqBox(HelpState& s) {
  if (!s.ReqBoxOpen) s.EnvBoxOpen = false;
  s.ReqBoxOpen = !s.ReqBoxOpen;
  s.ReqBoxTicks = 1;
}

void ToggleEnvBox(HelpState& s) {
  if (!s.EnvBoxOpen) s.ReqBoxOpen = false;
  s.EnvBoxOpen = !s.EnvBoxOpen;
  s.EnvBoxTicks = 1;
}

void ClickPageText(HelpState& s) {
  s.ReqBoxOpen = false;
  s.EnvBoxOpen = false;
}

void CloseReqBox(HelpState& s) {
  s.ReqBoxOpen = false;
}
void CloseEnvBox(HelpState& s) {
  s.EnvBoxOpen = false;
}

}  // namespace quorva::help
