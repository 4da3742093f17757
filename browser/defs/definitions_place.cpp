#include "browser/defs/definitions_place.h"

#include <filesystem>
#include <system_error>

#include "platform/files/file_saving.h"

namespace quorva {

DefinitionsFiles ChooseDefinitionsFiles(const DefinitionsPlaces& places, bool shippedWritable,
                                        bool ownExists) {
  if (shippedWritable || places.own.empty()) return {places.shipped, places.shipped};
  return {ownExists ? places.own : places.shipped, places.own};
}

DefinitionsFiles LocateDefinitions(const DefinitionsPlaces& places) {
  std::error_code ignored;
  return ChooseDefinitionsFiles(places, platform::MayWrite(places.shipped),
                                std::filesystem::exists(places.own, ignored));
}

void LoadPlacedDefinitions(const DefinitionsPlaces& places, UserExtensions& ext) {
  LoadDefinitions(LocateDefinitions(places).read, ext);
}

void SavePlacedDefinitions(const DefinitionsPlaces& places, const UserExtensions& texts) {
  const std::string path = LocateDefinitions(places).write;
  if (path == places.own) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error)
      throw DefinitionsError("定義ファイル「" + path +
                             "」のフォルダーを作れません: " + error.message());
  }
  SaveDefinitions(path, texts);
}

}  // namespace quorva
