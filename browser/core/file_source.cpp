#include "browser/core/file_source.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "browser/core/name_order.h"
#include "browser/core/wildcard.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

bool IsEverything(std::string_view pattern) {
  return pattern == "*" || pattern == "*.*";
}

// One pattern of the list against a name, as a directory search reads it: a
// trailing "." asks for a name without a dot, and a trailing ".*" also
// accepts a name with no extension at all.
bool NameMatches(std::string_view name, std::string_view pattern) {
  if (IsEverything(pattern)) return true;
  if (!pattern.empty() && pattern.back() == '.') {
    while (!pattern.empty() && pattern.back() == '.') pattern.remove_suffix(1);
    return name.find('.') == std::string_view::npos &&
           WildcardMatch(name, pattern, WildcardSyntax::Simple);
  }
  if (WildcardMatch(name, pattern, WildcardSyntax::Simple)) return true;
  return pattern.ends_with(".*") &&
         WildcardMatch(name, pattern.substr(0, pattern.size() - 2), WildcardSyntax::Simple);
}

template <typename Visit>
void ForEachPattern(std::string_view list, Visit visit) {
  while (true) {
    std::size_t end = list.find(';');
    visit(list.substr(0, end));
    if (end == std::string_view::npos) return;
    list.remove_prefix(end + 1);
  }
}

bool ListMatchesEverything(std::string_view list) {
  bool all = false;
  ForEachPattern(list, [&](std::string_view p) { all = all || IsEverything(p); });
  return all;
}

bool ListMatches(std::string_view name, std::string_view list) {
  bool found = false;
  ForEachPattern(list, [&](std::string_view p) { found = found || NameMatches(name, p); });
  return found;
}

}  // namespace

FileSource::FileSource(std::string path, std::string pattern)
    : path_(std::move(path)), pattern_(std::move(pattern)) {
  ReadDirectory();
}

void FileSource::SetPath(const std::string& path) {
  path_ = path;
  ReadDirectory();
}

void FileSource::SetPattern(std::string_view pattern) {
  if (pattern == pattern_) return;
  pattern_.assign(pattern);
  Filter();
  if (onPatternChanged_) onPatternChanged_();
}

void FileSource::OnPatternChanged(std::function<void()> handler) {
  onPatternChanged_ = std::move(handler);
}

void FileSource::Reread() {
  ReadDirectory();
}

const std::string& FileSource::Path() const {
  return path_;
}
const std::string& FileSource::Pattern() const {
  return pattern_;
}
int FileSource::NameCount() const {
  return static_cast<int>(shown_.size());
}

const std::string& FileSource::NameAt(int index) const {
  static const std::string kEmpty;
  if (index < 0 || index >= NameCount()) return kEmpty;
  return all_[shown_[static_cast<std::size_t>(index)]];
}

// Every failure leaves the names read so far: an unreadable directory lists
// nothing rather than stopping the browser.
void FileSource::ReadDirectory() {
  all_.clear();
  std::error_code ec;
  fs::directory_iterator it(path_, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string& full = it->path().native();
    std::string_view name(full);
    name.remove_prefix(name.rfind('/') + 1);
    if (IsHiddenName(name)) continue;
    std::error_code typeEc;
    if (it->is_regular_file(typeEc)) all_.emplace_back(name);
  }
  order_ = SortedOrder(all_);
  Filter();
}

void FileSource::Filter() {
  if (ListMatchesEverything(pattern_)) {
    shown_ = order_;
    return;
  }
  shown_.clear();
  for (std::uint32_t i : order_) {
    if (ListMatches(all_[i], pattern_)) shown_.push_back(i);
  }
}

}  // namespace quorva
