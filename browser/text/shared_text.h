#pragma once
// A text that the model hands to the window without a copy: a preview holds
// up to 4 MiB, and the window keeps the very same bytes, and the lines found
// in them, instead of its own. When the last holder lets go, its buffers
// serve the next preview.

#include <memory>
#include <string>
#include <utility>

#include "browser/text/text_buffers.h"
#include "browser/text/text_lines.h"

namespace quorva {

class SharedText {
 public:
  SharedText() : SharedText(std::string()) {}
  explicit SharedText(std::string text) : SharedText(WithLines(std::move(text))) {}
  explicit SharedText(LinedText text)
      : text_(new LinedText(std::move(text)), [](LinedText* held) {
          GiveTextBuffer(std::move(held->text));
          GiveLineBuffer(std::move(held->lines));
          delete held;
        }) {}

  const std::string& str() const { return text_->text; }
  const std::shared_ptr<const LinedText>& Shared() const { return text_; }

  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.text_ == b.text_ || a.str() == b.str();
  }

 private:
  std::shared_ptr<const LinedText> text_;  // never null
};

}  // namespace quorva
