#pragma once
// The browser's non-visible file lister: the files of one directory whose
// names match a ";"-separated pattern list, ignoring case, and the
// directory's subdirectories from the same read. Names are raw bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/core/services.h"

namespace quorva {

class FileSource {
 public:
  // Lists with reader, which must outlive this object.
  FileSource(DirectoryReader& reader, std::string path, std::string pattern);

  void SetPath(const std::string& path);
  // Raises the pattern-change notification, before returning, only when the
  // pattern really changes.
  void SetPattern(std::string_view pattern);
  void OnPatternChanged(std::function<void()> handler);
  // Lists the directory again, after its contents changed under us.
  void Reread();
  // The directory is still being read in the background and lists nothing
  // until then; its listing is there to be reread once this turns false.
  bool ListingComing() const;
  bool ListingArrived() const;

  const std::string& Path() const;
  const std::string& Pattern() const;
  int NameCount() const;
  // The empty text at or past the count.
  const std::string& NameAt(int index) const;
  // The visible subdirectories, in display order.
  const std::vector<std::string>& Subdirectories() const;

 private:
  void ReadDirectory();
  void ClearListing();
  void Filter();

  DirectoryReader& reader_;
  std::string path_;
  std::string pattern_;
  std::function<void()> onPatternChanged_;
  // The directory's files as read, once per path or reread, and their
  // display order; a new pattern only filters that order again.
  std::vector<std::string> all_;
  std::vector<std::uint32_t> order_;  // indexes into all_
  std::vector<std::uint32_t> shown_;  // those of order_ that match, unless all do
  bool showsAll_ = false;
  std::vector<std::string> subdirectories_;
  // A listing still being read, and whether a change came meanwhile.
  bool coming_ = false;
  bool changedMeanwhile_ = false;
};

}  // namespace quorva
