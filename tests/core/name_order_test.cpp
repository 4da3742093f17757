#include "browser/core/name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quorva {
namespace {

using Names = std::vector<std::string>;

TEST(NameOrder, IgnoresAsciiCaseAndBreaksTiesByBytes) {
  const Names expected = {
      "",
      "a",
      "A.txt",
      "a.txt",
      "a_long_shared_prefix_1",
      "A_LONG_SHARED_PREFIX_2",
      "a_long_shared_prefix_2",
      "a_long_shared_prefix_2x",
      "B",
      "b0",
      "z",
      "\x83\x65",  // bytes past ASCII after every letter, unfolded
      "\xc3\x89",  // É: not folded
      "\xc3\xa9",
  };
  Names names = expected;
  std::reverse(names.begin(), names.end());
  SortNames(names);
  EXPECT_EQ(names, expected);
}

// The sort takes shortcuts on the first sixteen bytes; it must agree with
// the comparison on names that share long prefixes and differ in case.
TEST(NameOrder, SortAgreesWithTheComparison) {
  std::mt19937 random(7);
  const std::string letters = "aAbB.-_\xe3\x81";
  Names names;
  for (int i = 0; i < 3000; ++i) {
    std::string name = (i % 3 == 0) ? "common_prefix_of_20_" : "";
    const int length = static_cast<int>(random() % 24);
    for (int k = 0; k < length; ++k) name += letters[random() % letters.size()];
    names.push_back(name);
  }
  Names expected = names;
  std::stable_sort(expected.begin(), expected.end(), NameLess);
  SortNames(names);
  EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace quorva
