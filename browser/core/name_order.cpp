#include "browser/core/name_order.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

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

// The name's bytes from offset on, count of them, without case, the first
// in the highest place; keys of the first twelve bytes order names as
// NameLess does up to a tie.
std::uint64_t SortKey(std::string_view name, std::size_t offset, std::size_t count) {
  std::uint64_t key = 0;
  for (std::size_t i = offset; i < offset + count; ++i) {
    key = (key << 8) | (i < name.size() ? Fold(name[i]) : 0u);
  }
  return key;
}

// Sixteen bytes, so that sorting a million names takes 32 MB beside them.
struct Entry {
  std::uint64_t head;
  std::uint32_t tail;
  std::uint32_t index;
};

constexpr int kKeyBytes = 12;

// Byte 0 is the highest of head, byte 11 the lowest of tail.
unsigned KeyByte(const Entry& e, int byte) {
  const unsigned shift = byte < 8 ? 8 * (7 - byte) : 8 * (11 - byte);
  const std::uint64_t word = byte < 8 ? e.head : e.tail;
  return static_cast<unsigned>(word >> shift) & 0xffu;
}

// A stable radix sort on the twelve key bytes, lowest first. A byte that
// every key shares (a common prefix, the padding of short names) costs no
// pass, so a large directory of similar names takes a few passes.
void SortByKey(std::vector<Entry>& entries) {
  if (entries.empty()) return;
  std::vector<std::array<std::uint32_t, 256>> counts(kKeyBytes);
  for (const Entry& e : entries) {
    for (int b = 0; b < kKeyBytes; ++b) ++counts[b][KeyByte(e, b)];
  }
  std::vector<Entry> sorted(entries.size());
  for (int b = kKeyBytes - 1; b >= 0; --b) {
    std::array<std::uint32_t, 256>& count = counts[b];
    if (count[KeyByte(entries.front(), b)] == entries.size()) continue;
    std::uint32_t at = 0;
    for (std::uint32_t& c : count) at += std::exchange(c, at);
    for (const Entry& e : entries) sorted[count[KeyByte(e, b)]++] = e;
    entries.swap(sorted);
  }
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

// Sorts small keys instead of the strings, so that no string moves; only
// names whose first twelve bytes agree without case are compared whole.
std::vector<std::uint32_t> SortedOrder(const std::vector<std::string>& names) {
  std::vector<Entry> entries(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    entries[i] = {SortKey(names[i], 0, 8), static_cast<std::uint32_t>(SortKey(names[i], 8, 4)),
                  static_cast<std::uint32_t>(i)};
  }
  SortByKey(entries);
  auto sameKey = [](const Entry& a, const Entry& b) {
    return a.head == b.head && a.tail == b.tail;
  };
  for (auto run = entries.begin(); run != entries.end();) {
    auto end =
        std::find_if_not(run, entries.end(), [&](const Entry& e) { return sameKey(e, *run); });
    if (end - run > 1) {
      std::sort(run, end, [&](const Entry& a, const Entry& b) {
        return NameLess(names[a.index], names[b.index]);
      });
    }
    run = end;
  }
  std::vector<std::uint32_t> order;
  order.reserve(entries.size());
  for (const Entry& e : entries) order.push_back(e.index);
  return order;
}

// Each name moves once, along the cycles of the order, so no second list of
// names is ever held.
void SortNames(std::vector<std::string>& names) {
  std::vector<std::uint32_t> order = SortedOrder(names);
  for (std::uint32_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    std::string first = std::move(names[start]);
    std::uint32_t at = start;
    while (order[at] != start) {
      const std::uint32_t from = order[at];
      names[at] = std::move(names[from]);
      order[at] = at;
      at = from;
    }
    names[at] = std::move(first);
    order[at] = at;
  }
}

}  // namespace quorva
