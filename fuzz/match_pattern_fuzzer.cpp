// Any text against any pattern (split at the first NUL byte): no crash, no
// runaway time, and the answers that are certain hold.
#include <cstdint>
#include <string_view>

#include "browser/core/match_pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  if (split == std::string_view::npos) return 0;
  const std::string_view text = input.substr(0, split);
  const std::string_view pattern = input.substr(split + 1);
  const bool matched = quorva::MatchPattern(text, pattern);
  if (pattern.find_first_of("*?#[") == std::string_view::npos && matched != (text == pattern))
    __builtin_trap();
  if (!quorva::MatchPattern(text, "*")) __builtin_trap();
  return 0;
}
