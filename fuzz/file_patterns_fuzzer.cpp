// Any pattern list given to the file source of a small directory: it lists
// only names that are there, each at most once, and the empty text past them.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "browser/core/directory_reader.h"
#include "browser/core/file_source.h"

namespace {

const char* const kNames[] = {
    "a.txt",      "B.TXT",      "noext",     "two.dots.log", "\xff\xfe.bmp", "\x83\x65\x83\x4c.doc",
    "日本語.jpg", "sp ace.gif", "-dash.exe", "[x].wav",      "#1.mid",       "a;b.txt",
    "trailing.",
};

std::string MakeDirectory() {
  char pattern[] = "/tmp/quorva-fuzz-dir-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  for (const char* name : kNames) {
    if (std::FILE* f = std::fopen((dir + "/" + name).c_str(), "w")) std::fclose(f);
  }
  std::filesystem::create_directory(dir + "/subdir.txt");
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = MakeDirectory();
  static quorva::FileSystemDirectoryReader reader;
  static quorva::FileSource files(reader, dir, "*.*");
  files.SetPattern({reinterpret_cast<const char*>(data), size});
  const std::set<std::string> present(std::begin(kNames), std::end(kNames));
  std::set<std::string> seen;
  for (int i = 0; i < files.NameCount(); ++i) {
    const std::string& name = files.NameAt(i);
    if (!present.count(name) || !seen.insert(name).second) __builtin_trap();
  }
  if (!files.NameAt(files.NameCount()).empty()) __builtin_trap();
  return 0;
}
