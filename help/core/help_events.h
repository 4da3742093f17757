#pragma once
// One operation per event of the help window. Each only changes HelpState;
// the display follows at the next tick. Moving the keyboard focus is the
// window's part.

#include <cstdint>

#include "help/core/help_state.h"

namespace quorva::help {

void ShowContents(HelpState& s);  // MokujiBotan(0)
void GoBack(HelpState& s);        // Modol_botan and Maeya_botan
void GoNext(HelpState& s);        // Tugiya_botan
// Label1, Label13, Label4, Label11, Label12 and Label8: to their page, both boxes closed.
void FollowPageLink(HelpState& s, std::int16_t page);
// Label9 "定義する" leaves the development-environment box open.
void FollowDefineLink(HelpState& s);
void ToggleReqBox(HelpState& s);   // label3
void ToggleEnvBox(HelpState& s);   // Label16
void ClickPageText(HelpState& s);  // Label2(0) and Main_Logo
void CloseReqBox(HelpState& s);    // the box Picture2(0), its shadow and its labels
void CloseEnvBox(HelpState& s);    // the box Picture4 and its labels, not its shadow

}  // namespace quorva::help
