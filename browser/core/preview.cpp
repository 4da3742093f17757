// The preview step: choose what to show of CurrentFile, and load it only
// when the file chosen for loading has changed.
#include <optional>

#include "browser/core/browser.h"
#include "browser/core/match_pattern.h"

namespace quorva {
namespace {

bool Matches(const std::string& path, const char* a, const char* b) {
  return MatchPattern(path, a) || MatchPattern(path, b);
}

}  // namespace

void Browser::PreviewStep() {
  TakeLateText();
  if (!state_.PreviewOn) {
    model_.image1Visible = false;
    model_.text1Visible = false;
    model_.picture2Visible = true;
    return;
  }
  const std::string& file = state_.CurrentFile;
  const bool changed = file != state_.LastPreviewed;
  PreviewModeValue mode = NoPreview;
  if (MatchPattern(file, "*.bmp")) {
    mode = changed ? LoadBitmap : ShowImage;
  } else if (model_.check3 && Matches(file, "*.jpg", "*.gif")) {
    mode = changed ? LoadExtImage : ShowImage;
  } else if (Matches(file, "*.txt", "*.log")) {
    mode = changed ? LoadText : ShowText;
  }
  if (mode != NoPreview && changed) state_.LastPreviewed = file;
  state_.PreviewMode = mode;

  switch (mode) {
    case LoadBitmap:
    case LoadExtImage:
      model_.image1Visible = true;
      model_.picture2Visible = false;
      services_.imageBox.LoadPicture(file);
      state_.PreviewMode = ShowImage;
      break;
    case ShowImage:
      model_.image1Visible = true;
      model_.picture2Visible = false;
      break;
    case ShowText:
      model_.image1Visible = false;
      model_.text1Visible = true;
      break;
    case LoadText:
      model_.image1Visible = false;
      model_.picture2Visible = true;
      model_.text1Visible = true;
      ReadTextPreview();
      state_.PreviewMode = ShowText;
      break;
    default:
      model_.image1Visible = false;
      model_.picture2Visible = true;
      model_.text1Visible = false;
      break;
  }
}

// The preview reads a bounded prefix rather than the whole file: a huge log
// must not exhaust memory. A file that cannot be read gives an empty text,
// and so does one still being read, which a later tick shows when it
// comes, unless another file was chosen meanwhile.
void Browser::ReadTextPreview() {
  if (state_.PreviewMode != LoadText) return;
  textFile_ = state_.CurrentFile;
  std::optional<LinedText> text = services_.previews.Read(textFile_);
  PutText(text ? SharedText(std::move(*text)) : SharedText());
}

void Browser::TakeLateText() {
  std::optional<LinedText> text = services_.previews.TakeLate();
  if (text && textFile_ == state_.LastPreviewed) PutText(SharedText(std::move(*text)));
}

void Browser::PutText(SharedText text) {
  model_.text1 = std::move(text);
  ++model_.text1Revision;
}

void Browser::TogglePreview(bool checked) {
  model_.check1 = checked;
  state_.PreviewOn = !state_.PreviewOn;
}

void Browser::ExtendedViewClick(bool checked) {
  model_.check3 = checked;
}

}  // namespace quorva
