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

// Sorts small keys instead of the strings, which settles most comparisons
// with one integer compare and moves each string once.
void SortNames(std::vector<std::string>& names) {
  struct Entry {
    std::uint64_t head, tail;
    std::size_t index;
  };
  std::vector<Entry> order(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    order[i] = {SortKey(names[i], 0), SortKey(names[i], 8), i};
  }
  std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
    if (a.head != b.head) return a.head < b.head;
    if (a.tail != b.tail) return a.tail < b.tail;
    return NameLess(names[a.index], names[b.index]);
  });
  // Move each name to its place by following the permutation's cycles.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i].index == i) continue;
    std::string held = std::move(names[i]);
    std::size_t j = i;
    while (order[j].index != i) {
      const std::size_t from = order[j].index;
      names[j] = std::move(names[from]);
      order[j].index = j;
      j = from;
    }
    names[j] = std::move(held);
    order[j].index = j;
  }
}

}  // namespace quorva
