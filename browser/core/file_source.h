#pragma once
// The browser's non-visible file lister: the files of one directory whose
// names match a ";"-separated pattern list, ignoring case. Names are raw bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

class FileSource {
 public:
  FileSource(std::string path, std::string pattern);

  void SetPath(const std::string& path);
  // Raises the pattern-change notification, before returning, only when the
  // pattern really changes.
  void SetPattern(std::string_view pattern);
  void OnPatternChanged(std::function<void()> handler);
  // Lists the directory again, after its contents changed under us.
  void Reread();

  const std::string& Path() const;
  const std::string& Pattern() const;
  int NameCount() const;
  // The empty text at or past the count.
  const std::string& NameAt(int index) const;

 private:
  void ReadDirectory();
  void Filter();

  std::string path_;
  std::string pattern_;
  std::function<void()> onPatternChanged_;
  // The directory's files as read, once per path or reread, and their
  // display order; a new pattern only filters that order again.
  std::vector<std::string> all_;
  std::vector<std::uint32_t> order_;  // indexes into all_
  std::vector<std::uint32_t> shown_;  // those of order_ that match
};

}  // namespace quorva
