#pragma once
// The page area Picture1 with every text, link, line and box in it, stacked
// as the window shows them: boxes over the logo box over the links over the
// body over its two overlays.

#include <array>

#include "help/core/help_view.h"
#include "help/ui/line_control.h"
#include "help/ui/picture_box.h"
#include "help/ui/text_label.h"

namespace quorva::help {

struct PageArea {
  PictureBox* area;
  TextLabel* body;  // Label2(0)
  TextLabel* blue;  // Label5
  TextLabel* red;   // Label6
  TextLabel* contact;
  std::array<TextLabel*, kLinkCount> links;
  std::array<LineControl*, kLinkCount> underlines;
  PictureBox* logo;
  PictureBox* reqBox;
  PictureBox* reqShadow;
  PictureBox* envBox;
  PictureBox* envShadow;
  std::array<TextLabel*, 3> reqLabels;  // Label7, nanka, Label17
  std::array<TextLabel*, 2> envLabels;  // Label14, Label15
};

PageArea BuildPageArea(QWidget* parent);

}  // namespace quorva::help
