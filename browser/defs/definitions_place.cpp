/*
 * Picks, from the file system as it stands at each call, which definitions file is read and which
 * is written, and hands those paths to LoadDefinitions and SaveDefinitions. LocateDefinitions
 * gathers the facts; ChooseDefinitionsFiles, which touches no file, turns them into paths and
 * refusal texts. Notice, load and save all go through that pair and keep no result between calls,
 * so a load and a later save may use different files.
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

// The mask leaves at most four octal digits, so text has room: 0100664 gives "0664".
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
    // FindOwn rules this case out before it calls Reason.
    case platform::OwnRefusal::kNone:
      break;
  }
  return "";
}

OwnDefinitions FindOwn(const std::string& own) {
  const platform::OwnFile file = platform::InspectOwnFile(own, ::geteuid());
  if (file.refusal != platform::OwnRefusal::kNone)
    return {"", false,
            "ユーザーのフォルダー" + Quoted(platform::FolderOf(own)) + "は使いません。" +
                Reason(file) +
                "。ほかのユーザーが置いた設定を読んだり、そこへ書いたりしないためです。"};
  // Tests the path InspectOwnFile reports, not own itself, so a configuration folder linked into
  // /usr is caught too.
  if (platform::WritesUnderUsr(file.path))
    return {"", false,
            Quoted(file.path) +
                "は /usr の下にあります。/usr "
                "はシステムのパッケージのもので、次の更新で元に戻ります。"};
  return {file.path, file.exists, ""};
}

std::string Unchanged() {
  return "ファイルは変更していません。";
}

}  // namespace

DefinitionsFiles ChooseDefinitionsFiles(const DefinitionsPlaces& places, bool shippedWritable,
                                        const OwnDefinitions& own) {
  // Wins even where an own copy exists, which is then neither read nor written.
  if (shippedWritable) return {places.shipped, places.shipped, "", ""};
  if (places.own.empty())
    return {places.shipped, "",
            "定義ファイル" + Quoted(places.shipped) +
                "に保存できません: このファイルには書き込めないか /usr の下にあり、"
                "自分の定義ファイルを置くフォルダーもありません (HOME "
                "が設定されていないか、絶対パスではありません)。" +
                Unchanged(),
            ""};
  // The refusal goes out twice: inside the message a save throws, and alone for DefinitionsNotice
  // to wrap in its own words.
  if (!own.refusal.empty())
    return {places.shipped, "",
            "定義ファイル" + Quoted(places.own) + "に保存できません: " + own.refusal + Unchanged(),
            own.refusal};
  // Until the first save the two paths differ: the shipped file is read and own.path written.
  // Afterwards both are own.path.
  return {own.exists ? own.path : places.shipped, own.path, "", ""};
}

// /usr is the system's: an install there saves every user's extensions,
// root's too, in the user's own folder.
DefinitionsFiles LocateDefinitions(const DefinitionsPlaces& places) {
  const bool shippedWritable =
      platform::MayWrite(places.shipped) && !platform::WritesUnderUsr(places.shipped);
  // When this is false, ChooseDefinitionsFiles returns before it looks at own, so the default
  // OwnDefinitions with its empty refusal is never taken for a usable copy.
  const bool ownUsed = !shippedWritable && !places.own.empty();
  return ChooseDefinitionsFiles(places, shippedWritable,
                                ownUsed ? FindOwn(places.own) : OwnDefinitions{});
}

std::string DefinitionsNotice(const DefinitionsPlaces& places) {
  const DefinitionsFiles files = LocateDefinitions(places);
  if (files.ownRefusal.empty()) return "";
  return "自分の定義ファイル" + Quoted(places.own) + "は読みません: " + files.ownRefusal +
         "代わりに" + Quoted(files.read) + "を読みます。定義画面の OK では保存できません。";
}

void LoadPlacedDefinitions(const DefinitionsPlaces& places, UserExtensions& ext) {
  LoadDefinitions(LocateDefinitions(places).read, ext);
}

void SavePlacedDefinitions(const DefinitionsPlaces& places, const UserExtensions& texts) {
  DefinitionsFiles files = LocateDefinitions(places);
  // An empty write path skips the folder step and is thrown on below.
  if (!files.write.empty() && files.write != places.shipped) {
    if (const int error = platform::MakeOwnFolders(platform::FolderOf(files.write)))
      throw DefinitionsError("定義ファイル" + Quoted(files.write) +
                             "のフォルダーを作れません: " + std::strerror(error));
    // Judged again now that the folder stands: someone may have made it first.
    files = LocateDefinitions(places);
  }
  // Catches a refusal from either judgement, before SaveDefinitions can touch a file.
  if (files.write.empty()) throw DefinitionsError(files.refusal);
  SaveDefinitions(files.write, texts);
}

}  // namespace quorva
