#pragma once
// How a screen reader is told a pop-up box of the help page: a notification,
// which a reader speaks as it opens, named by its heading, whose Press
// closes it as Enter and a click do.

namespace quorva::help {

class PictureBox;

void TellAsPopUp(PictureBox* box);

}  // namespace quorva::help
