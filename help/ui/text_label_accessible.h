#pragma once
// How a screen reader is told a label of the help window (see TextLabel).

namespace quorva::help {

// Makes Qt ask us for the labels' interfaces; once is enough.
void InstallTextLabelAccessible();

}  // namespace quorva::help
