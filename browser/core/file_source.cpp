#include "browser/core/file_source.h"

#include <utility>

#include "browser/core/name_order.h"
#include "browser/core/wildcard.h"

namespace quorva {
namespace {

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

FileSource::FileSource(DirectoryReader& reader, std::string path, std::string pattern)
    : reader_(reader), path_(std::move(path)), pattern_(std::move(pattern)) {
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

bool FileSource::ListingComing() const {
  return coming_;
}

bool FileSource::ListingArrived() const {
  return coming_ && !reader_.StillReading(path_);
}

const std::string& FileSource::Path() const {
  return path_;
}
const std::string& FileSource::Pattern() const {
  return pattern_;
}
int FileSource::NameCount() const {
  return static_cast<int>(showsAll_ ? order_.size() : shown_.size());
}

const std::string& FileSource::NameAt(int index) const {
  static const std::string kEmpty;
  if (index < 0 || index >= NameCount()) return kEmpty;
  const auto at = static_cast<std::size_t>(index);
  return all_[showsAll_ ? order_[at] : shown_[at]];
}

const std::vector<std::string>& FileSource::Subdirectories() const {
  return subdirectories_;
}

// One read serves both the page and the directory list; an unreadable
// directory lists nothing rather than stopping the browser. The old listing
// goes first, so a large directory is never held twice.
void FileSource::ReadDirectory() {
  ClearListing();
  if (reader_.StillReading(path_)) {
    // That read may have passed a name before this change made it.
    changedMeanwhile_ = coming_;
    coming_ = true;
    return;
  }
  coming_ = false;
  DirectoryEntries entries = reader_.ReadEntries(path_);
  if (!reader_.StillReading(path_) && std::exchange(changedMeanwhile_, false))
    entries = reader_.ReadEntries(path_);
  // A read that outlasted the reader's bound (a slow disk, a huge folder)
  // lists nothing until it comes.
  if (reader_.StillReading(path_)) {
    coming_ = true;
    return;
  }
  all_ = std::move(entries.files);
  subdirectories_ = std::move(entries.subdirectories);
  SortNames(subdirectories_);
  order_ = SortedOrder(all_);
  Filter();
}

void FileSource::ClearListing() {
  std::vector<std::string>().swap(all_);
  std::vector<std::uint32_t>().swap(order_);
  std::vector<std::uint32_t>().swap(shown_);
  std::vector<std::string>().swap(subdirectories_);
}

void FileSource::Filter() {
  showsAll_ = ListMatchesEverything(pattern_);
  shown_.clear();
  if (showsAll_) {
    shown_.shrink_to_fit();
    return;
  }
  for (std::uint32_t i : order_) {
    if (ListMatches(all_[i], pattern_)) shown_.push_back(i);
  }
}

}  // namespace quorva
