// Every Japanese text of the corpus reads back exactly in every encoding
// the preview knows, and look-alikes are not taken for Japanese.
#include <gtest/gtest.h>

#include "browser/core/text_decoding.h"
#include "browser/core/text_detection.h"
#include "tests/support/japanese_corpus.h"

namespace quorva {
namespace {

using testing::CorpusEncodings;
using testing::Encode;
using testing::kJapaneseTexts;
using testing::NearMisses;

TEST(TextCorpus, EveryTextReadsBackInEveryEncoding) {
  for (const auto& text : kJapaneseTexts) {
    for (const auto& encoding : CorpusEncodings()) {
      SCOPED_TRACE(std::string(text.name) + " in " + encoding.name);
      const std::optional<std::string> bytes = Encode(text.text, encoding);
      ASSERT_TRUE(bytes.has_value());
      EXPECT_EQ(DetectTextEncoding(*bytes), encoding.expected);
      EXPECT_EQ(DecodeTextPreview(*bytes), text.text);
    }
  }
}

TEST(TextCorpus, EveryLineOfATextAloneIsReadTheSame) {
  // Short texts are where a guess goes wrong: each line by itself.
  for (const auto& text : kJapaneseTexts) {
    for (std::size_t from = 0; from < text.text.size();) {
      const std::size_t to = text.text.find('\n', from) + 1;
      const std::string_view line = text.text.substr(from, to - from);
      from = to;
      if (line.find_first_of("\x80\xFF") == std::string_view::npos &&
          std::all_of(line.begin(), line.end(), [](char c) { return c >= 0; }))
        continue;  // plain ASCII is the same in every encoding
      for (const auto& encoding : CorpusEncodings()) {
        SCOPED_TRACE(std::string(text.name) + " line \"" + std::string(line) + "\" in " +
                     encoding.name);
        EXPECT_EQ(DecodeTextPreview(*Encode(line, encoding)), line);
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
