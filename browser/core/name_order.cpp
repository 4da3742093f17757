#include "browser/core/name_order.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorva {
namespace {

unsigned char Fold(char c) {
  auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

std::uint64_t Load8(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Eight bytes of the name from offset on, without case, the first in the
// highest place; keys of the first sixteen bytes order names as NameLess
// does up to a tie.
std::uint64_t SortKey(std::string_view name, std::size_t offset) {
  std::uint64_t key = 0;
  for (std::size_t i = offset; i < offset + 8; ++i) {
    key = (key << 8) | (i < name.size() ? Fold(name[i]) : 0u);
  }
  return key;
}

}  // namespace

bool NameLess(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  // Bytes that agree agree without case too: skip them eight at a time.
  while (i + 8 <= n && Load8(a.data() + i) == Load8(b.data() + i)) i += 8;
  for (; i < n; ++i) {
    if (a[i] == b[i]) continue;
    unsigned char x = Fold(a[i]), y = Fold(b[i]);
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Sorts small keys instead of the strings: most comparisons are settled by
// one integer compare, and no string moves.
std::vector<std::uint32_t> SortedOrder(const std::vector<std::string>& names) {
  struct Entry {
    std::uint64_t head, tail;
    std::uint32_t index;
  };
  std::vector<Entry> entries(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    entries[i] = {SortKey(names[i], 0), SortKey(names[i], 8), static_cast<std::uint32_t>(i)};
  }
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    if (a.head != b.head) return a.head < b.head;
    if (a.tail != b.tail) return a.tail < b.tail;
    return NameLess(names[a.index], names[b.index]);
  });
  std::vector<std::uint32_t> order;
  order.reserve(entries.size());
  for (const Entry& e : entries) order.push_back(e.index);
  return order;
}

void SortNames(std::vector<std::string>& names) {
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (std::uint32_t i : SortedOrder(names)) sorted.push_back(std::move(names[i]));
  names = std::move(sorted);
}

}  // namespace quorva
