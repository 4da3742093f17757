// Every Japanese text of the corpus reads back exactly in every encoding
// the preview knows, and look-alikes are not taken for Japanese.
#include <gtest/gtest.h>

#include "browser/text/text_decoding.h"
#include "browser/text/text_detection.h"
#include "tests/support/japanese_corpus.h"

namespace quorva {
namespace {

using testing::CorpusEncodings;
using testing::Encode;
using testing::CorpusSamples;
using testing::NearMisses;

TEST(TextCorpus, EveryTextReadsBackInEveryEncoding) {
  for (const auto& sample : CorpusSamples()) {
    for (const auto& encoding : CorpusEncodings()) {
      SCOPED_TRACE(sample.name + " in " + encoding.name);
      const std::optional<std::string> bytes = Encode(sample.text, encoding);
      ASSERT_TRUE(bytes.has_value());
      EXPECT_EQ(DetectTextEncoding(*bytes), encoding.expected);
      EXPECT_EQ(DecodeTextPreview(*bytes).text, sample.text);
      // After a line of ASCII longer than the blocks the guess skips in.
      if (encoding.expected == TextEncoding::kShiftJis || encoding.expected == TextEncoding::kEucJp) {
        const std::string ascii = std::string(150, 'a') + "\n";
        EXPECT_EQ(DetectTextEncoding(ascii + *bytes), encoding.expected);
      }
    }
  }
}

TEST(TextCorpus, LookAlikesAreNotTakenForJapanese) {
  for (const auto& miss : NearMisses()) {
    SCOPED_TRACE(miss.name);
    EXPECT_EQ(DetectTextEncoding(miss.bytes), TextEncoding::kUtf8);
  }
}

}  // namespace
}  // namespace quorva
