#include "browser/defs/definitions_file.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/files/file_saving.h"
#include "platform/files/regular_file.h"

namespace quorva {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Quoted(const std::string& path) {
  return "「" + path + "」";
}

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw DefinitionsError("定義ファイル" + Quoted(path) + what);
}

std::string Reason(int error) {
  if (error == platform::kNotRegularFile) return "通常のファイルではありません";
  return std::strerror(error);
}

// Reads fields one after another by the file's loose rules: spaces before a
// field are skipped; a quoted field runs to the next quote and whatever
// follows it up to the separator is dropped; an unquoted field runs to the
// next comma or line end; a line end separates like a comma, and empty lines
// between fields are passed over.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {
    // Editors that save UTF-8 may put a byte-order mark in front.
    if (bytes_.starts_with(kByteOrderMark)) bytes_.remove_prefix(kByteOrderMark.size());
  }

  // False when the file ends before the field begins; a comma just before
  // the end still promises an empty field.
  bool Next(std::string& field) {
    int c = SkipToFieldStart();
    field.clear();
    if (c == kEnd) return !std::exchange(afterLineEnd_, true);
    if (c == '"') {
      ReadQuoted(field);
    } else {
      ReadUnquoted(c, field);
    }
    return true;
  }

 private:
  static constexpr int kEnd = -1;

  int Get() { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : kEnd; }

  // A line end is CR LF, or a lone CR or LF.
  void FinishLineEnd(int c) {
    if (c == '\r' && at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
  }

  int SkipToFieldStart() {
    int c = Get();
    while (c == ' ' || (afterLineEnd_ && (c == '\r' || c == '\n'))) {
      if (c != ' ') FinishLineEnd(c);
      c = Get();
    }
    return c;
  }

  void EndSeparator(int c) {
    afterLineEnd_ = c != ',';
    FinishLineEnd(c);
  }

  void ReadQuoted(std::string& field) {
    int c = Get();
    while (c != '"' && c != kEnd) {
      field += static_cast<char>(c);
      c = Get();
    }
    if (c == '"') c = Get();  // what follows the closing quote is dropped
    while (c != kEnd && c != ',' && c != '\r' && c != '\n') c = Get();
    EndSeparator(c);
  }

  void ReadUnquoted(int c, std::string& field) {
    while (c != ',' && c != '\r' && c != '\n' && c != kEnd) {
      field += static_cast<char>(c);
      c = Get();
    }
    field.erase(field.find_last_not_of(' ') + 1);  // trailing spaces are padding
    EndSeparator(c);
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool afterLineEnd_ = true;  // the file's start counts as a line start
};

std::string Line(const UserExtensions& texts) {
  std::string line;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) line += ',';
    line += '"' + texts[k] + '"';
  }
  return line + "\r\n";
}

std::string LimitText() {
  return std::to_string(kMaxDefinitionsSize) + " バイト";
}

// A text that would not read back as itself is refused before anything is
// written: a quote ends the field early, a line end splits it, and a line
// over the size limit would be refused at the next start.
void RefuseUnwritable(const std::string& path, const UserExtensions& texts,
                      const std::string& line) {
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const std::size_t bad = texts[k].find_first_of("\"\r\n");
    if (bad == std::string::npos) continue;
    const char c = texts[k][bad];
    const std::string name = c == '"' ? "二重引用符 (\")" : c == '\r' ? "改行 (CR)" : "改行 (LF)";
    Fail(path, "に保存できません: ﾕｰｻﾞｰ定義" + std::to_string(k + 1) + " の「" + texts[k] + "」に" +
                   name + "は使えません。ファイルは変更していません。");
  }
  if (line.size() > kMaxDefinitionsSize)
    Fail(path, "に保存できません: 拡張子が長すぎます (" + std::to_string(line.size()) +
                   " バイトになり、" + LimitText() + "を超えます)。ファイルは変更していません。");
}

// A replace would turn a hard link into a file of its own and cannot be made
// in a folder the user may not write: those are written in place.
bool MustWriteInPlace(const platform::SaveTarget& target) {
  return target.exists && (target.links > 1 || !target.folderWritable);
}

void ParseDefinitions(const std::string& path, std::string_view bytes, UserExtensions& ext) {
  FieldReader reader(bytes);
  for (std::size_t k = 0; k < ext.size(); ++k) {
    std::string field;
    if (!reader.Next(field)) {
      Fail(path, "が途中で終わっています: 拡張子が 8 個必要ですが " + std::to_string(k) +
                     " 個しかありません");
    }
    ext[k] = std::move(field);
  }
}

int WriteLine(const platform::SaveTarget& target, const std::string& line) {
  if (target.exists && !target.regular) return platform::kNotRegularFile;
  if (!MustWriteInPlace(target)) {
    const int error = platform::ReplaceFile(target, line);
    // Another user's file, or a folder with the sticky bit, takes no
    // replacement from us; the file itself may still be writable.
    if (error != EPERM || !target.exists) return error;
  }
  return platform::RewriteInPlace(target.path, line);
}

}  // namespace

void LoadDefinitions(const std::string& path, UserExtensions& ext) {
  std::string bytes;
  // One byte past the limit tells a file that is too large from one that fits.
  if (int error = platform::ReadRegularFile(path, kMaxDefinitionsSize + 1, bytes))
    Fail(path, "を開けません: " + Reason(error));
  if (bytes.size() > kMaxDefinitionsSize)
    Fail(path, "が大きすぎます: " + LimitText() + "を超えています");
  ParseDefinitions(path, bytes, ext);
}

void SaveDefinitions(const std::string& path, const UserExtensions& texts) {
  const std::string line = Line(texts);
  RefuseUnwritable(path, texts, line);
  platform::SaveTarget target;
  int error = platform::InspectSaveTarget(path, target);
  if (error == 0) error = WriteLine(target, line);
  if (error != 0) Fail(path, "に保存できません: " + Reason(error));
}

}  // namespace quorva
