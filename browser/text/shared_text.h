#pragma once
// A text that the model hands to the window without a copy: a preview holds
// up to 4 MiB, and the window keeps the very same bytes instead of its own.
// When the last holder lets go, its buffer serves the next preview.

#include <memory>
#include <string>
#include <utility>

#include "browser/text/text_buffers.h"

namespace quorva {

class SharedText {
 public:
  SharedText() : SharedText(std::string()) {}
  explicit SharedText(std::string text)
      : text_(new std::string(std::move(text)), [](std::string* held) {
          GiveTextBuffer(std::move(*held));
          delete held;
        }) {}

  const std::string& str() const { return *text_; }
  const std::shared_ptr<const std::string>& Shared() const { return text_; }

  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.text_ == b.text_ || *a.text_ == *b.text_;
  }

 private:
  std::shared_ptr<const std::string> text_;  // never null
};

}  // namespace quorva
