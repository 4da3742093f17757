// Every Japanese text of the corpus reads back exactly in every encoding
// the preview knows, and look-alikes are not taken for Japanese.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "browser/text/text_decoding.h"
#include "browser/text/text_detection.h"
#include "tests/support/japanese_corpus.h"

namespace quorva {
namespace {

using testing::Convert;
using testing::CorpusEncodings;
using testing::Encode;
using testing::CorpusSamples;
using testing::NearMisses;

// Lines of kanji alone whose EUC-JP bytes are, byte for byte, half-width
// kana in Shift-JIS ("拝啓" is also "ﾇﾒｷﾄ"): both readings fit, and
// Shift-JIS wins.
const std::set<std::string, std::less<>> kAlsoHalfWidthKana = {"letter line 1",
                                                               "ascii_mixed line 5"};

TEST(TextCorpus, EveryTextReadsBackInEveryEncoding) {
  for (const auto& sample : CorpusSamples()) {
    for (const auto& encoding : CorpusEncodings()) {
      SCOPED_TRACE(sample.name + " in " + encoding.name);
      const std::optional<std::string> bytes = Encode(sample.text, encoding);
      ASSERT_TRUE(bytes.has_value());
      if (encoding.expected == TextEncoding::kEucJp && kAlsoHalfWidthKana.contains(sample.name)) {
        EXPECT_EQ(DetectTextEncoding(*bytes), TextEncoding::kShiftJis);
        EXPECT_EQ(DecodeTextPreview(*bytes).text, Convert(*bytes, "UTF-8", "CP932"));
        continue;
      }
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
