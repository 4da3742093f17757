#include "browser/text/text_buffers.h"

#include <gtest/gtest.h>

#include <optional>

#include "browser/text/shared_text.h"

namespace quorva {
namespace {

// A text's buffer serves a later text only once the last holder has let
// it go, and comes back with the bytes it had, to be written over.
TEST(TextBuffers, ABufferComesBackOnlyOnceNobodyHoldsIt) {
  for (int i = 0; i < 64; ++i) TakeTextBuffer(kSmallestKeptBuffer);  // more than are ever kept
  constexpr std::size_t kSize = std::size_t{2} << 20;
  std::string buffer = TakeTextBuffer(kSize);
  buffer.assign(kSize, 'x');
  const char* bytes = buffer.data();
  std::optional<SharedText> shown(SharedText(std::move(buffer)));
  std::optional<SharedText> copy = shown;
  shown.reset();
  EXPECT_NE(TakeTextBuffer(kSize).data(), bytes);  // the copy still holds it
  copy.reset();
  const std::string again = TakeTextBuffer(kSize);
  EXPECT_EQ(again.data(), bytes);
  EXPECT_EQ(again.size(), kSize);
}

}  // namespace
}  // namespace quorva
