/*
 * Decides which definitions file is read and which is written, then loads or saves through that
 * choice. LocateDefinitions gathers the facts from the file system, and ChooseDefinitionsFiles
 * turns them into paths without touching the disk. Nothing is remembered between calls, so each
 * load or save follows the permissions and files of that moment. An empty write path travels with
 * its refusal text, which a save throws and a load ignores.
 */
#include "browser/defs/definitions_place.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/files/config_directory.h"
#include "platform/files/file_saving.h"
#include "platform/files/path_parts.h"

namespace quorva {
namespace {

std::string Quoted(const std::string& path) {
  return "「" + path + "」";
}

// The mask drops the file-type bits, so a mode of 0100775 reads "0775"; four digits fit the
// buffer.
std::string Octal(unsigned mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", mode & 07777);
  return text;
}

// Why the own copy is not used, naming what was refused.
std::string Reason(const platform::OwnFile& file) {
  const std::string culprit = Quoted(file.culprit);
  const std::string owner = "別のユーザー (uid " + std::to_string(file.owner) + ")";
  switch (file.refusal) {
    case platform::OwnRefusal::kOtherOwner:
      return culprit + "の持ち主が" + owner + "です";
    case platform::OwnRefusal::kOthersMayWrite:
      return culprit + "にはほかのユーザーも書き込めます (アクセス権 " + Octal(file.mode) + ")";
    case platform::OwnRefusal::kLinkByOther:
      return culprit + "は" + owner + "が作ったリンクです";
    case platform::OwnRefusal::kLinkToNothing:
      return "リンク" + culprit + "の先がありません";
    case platform::OwnRefusal::kUnreadable:
      return culprit + "を調べられません: " + std::strerror(file.error);
    case platform::OwnRefusal::kNone:
      break;
  }
  return "";
}

// A refusal here always carries text, and ChooseDefinitionsFiles tests that text alone to tell a
// refused copy from a usable one.
OwnDefinitions FindOwn(const std::string& own) {
  const platform::OwnFile file = platform::InspectOwnFile(own, ::geteuid());
  if (file.refusal == platform::OwnRefusal::kNone) return {file.path, file.exists, ""};
  return {"", false,
          "定義ファイル" + Quoted(own) + "に保存できません: ユーザーのフォルダー" +
              Quoted(platform::FolderOf(own)) + "は使いません。" + Reason(file) +
              "。ほかのユーザーが置いた設定を読んだり、そこへ書いたりしないためです。"
              "ファイルは変更していません。"};
}

}  // namespace

DefinitionsFiles ChooseDefinitionsFiles(const DefinitionsPlaces& places, bool shippedWritable,
                                        const OwnDefinitions& own) {
  if (shippedWritable || places.own.empty()) return {places.shipped, places.shipped, ""};
  if (!own.refusal.empty()) return {places.shipped, "", own.refusal};
  // Until the own copy exists, the shipped file is read while the own path is already the one to
  // write.
  return {own.exists ? own.path : places.shipped, own.path, ""};
}

DefinitionsFiles LocateDefinitions(const DefinitionsPlaces& places) {
  const bool shippedWritable = platform::MayWrite(places.shipped);
  // The own copy is inspected only when the rule will consult it, so a writable shipped file never
  // brings up a refusal.
  const bool ownUsed = !shippedWritable && !places.own.empty();
  return ChooseDefinitionsFiles(places, shippedWritable,
                                ownUsed ? FindOwn(places.own) : OwnDefinitions{});
}

void LoadPlacedDefinitions(const DefinitionsPlaces& places, UserExtensions& ext) {
  LoadDefinitions(LocateDefinitions(places).read, ext);
}

void SavePlacedDefinitions(const DefinitionsPlaces& places, const UserExtensions& texts) {
  DefinitionsFiles files = LocateDefinitions(places);
  // Folders are made only for an own copy that passed the first look; the second may still refuse
  // it, leaving write empty for the check below.
  if (!files.write.empty() && files.write != places.shipped) {
    if (const int error = platform::MakeOwnFolders(platform::FolderOf(files.write)))
      throw DefinitionsError("定義ファイル" + Quoted(files.write) +
                             "のフォルダーを作れません: " + std::strerror(error));
    // Judged again now that the folder stands: someone may have made it first.
    files = LocateDefinitions(places);
  }
  if (files.write.empty()) throw DefinitionsError(files.refusal);
  SaveDefinitions(files.write, texts);
}

}  // namespace quorva
