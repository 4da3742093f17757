#pragma once
// The order in which the browser lists names: ASCII letters compared without
// case, ties broken by the raw bytes so the order is stable.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

bool NameLess(std::string_view a, std::string_view b);
// Indexes of names in that order.
std::vector<std::uint32_t> SortedOrder(const std::vector<std::string>& names);
void SortNames(std::vector<std::string>& names);

// Names starting with "." are hidden from every listing.
inline bool IsHiddenName(std::string_view name) {
  return !name.empty() && name.front() == '.';
}

}  // namespace quorva
