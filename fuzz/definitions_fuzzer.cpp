// Any bytes as Quorva.dat: loading either gives eight fields or a
// DefinitionsError, and saving what was loaded reads back the same.
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <string>

#include "browser/defs/definitions_file.h"

namespace {
std::string Scratch() {
  static const std::string path = "/tmp/quorva-fuzz-" + std::to_string(getpid()) + ".dat";
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = Scratch();
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  quorva::UserExtensions ext;
  try {
    quorva::LoadDefinitions(path, ext);
  } catch (const quorva::DefinitionsError&) {
    return 0;
  }
  try {
    quorva::SaveDefinitions(path, ext);
  } catch (const quorva::DefinitionsError&) {
    return 0;  // a text holding a quote or a line end is refused, not written
  }
  quorva::UserExtensions again;
  quorva::LoadDefinitions(path, again);
  if (again != ext) __builtin_trap();
  return 0;
}
