#include "browser/defs/definitions_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>
#include <utility>

namespace quorva {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string Quoted(const std::string& path) {
  return "「" + path + "」";
}

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw DefinitionsError("定義ファイル" + Quoted(path) + what);
}

std::string Reason(int error) {
  return std::strerror(error);
}

// Reads fields one after another by the file's loose rules: spaces before a
// field are skipped; a quoted field runs to the next quote and whatever
// follows it up to the separator is dropped; an unquoted field runs to the
// next comma or line end; a line end separates like a comma, and empty lines
// between fields are passed over.
class FieldReader {
 public:
  FieldReader(std::FILE* file, const std::string& path) : file_(file), path_(path) {}

  // False when the file ends before the field begins; a comma just before
  // the end still promises an empty field.
  bool Next(std::string& field) {
    int c = SkipToFieldStart();
    field.clear();
    if (c == EOF) return !std::exchange(afterLineEnd_, true);
    if (c == '"') {
      ReadQuoted(field);
    } else {
      ReadUnquoted(c, field);
    }
    return true;
  }

 private:
  int Get() {
    const int c = std::getc(file_);
    if (c == EOF && std::ferror(file_)) Fail(path_, "を読み込めません: " + Reason(errno));
    return c;
  }

  // A line end is CR LF, or a lone CR or LF.
  void FinishLineEnd(int c) {
    if (c == '\r') {
      const int next = Get();
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
    }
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
    while (c != '"' && c != EOF) {
      field += static_cast<char>(c);
      c = Get();
    }
    if (c == '"') c = Get();  // what follows the closing quote is dropped
    while (c != EOF && c != ',' && c != '\r' && c != '\n') c = Get();
    EndSeparator(c);
  }

  void ReadUnquoted(int c, std::string& field) {
    while (c != ',' && c != '\r' && c != '\n' && c != EOF) {
      field += static_cast<char>(c);
      c = Get();
    }
    field.erase(field.find_last_not_of(' ') + 1);  // trailing spaces are padding
    EndSeparator(c);
  }

  std::FILE* file_;
  const std::string& path_;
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

// A text that would not read back as itself is refused before anything is
// written: a quote ends the field early, a line end splits it.
void RefuseUnwritable(const std::string& path, const UserExtensions& texts) {
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const std::size_t bad = texts[k].find_first_of("\"\r\n");
    if (bad == std::string::npos) continue;
    const char c = texts[k][bad];
    const std::string name = c == '"' ? "二重引用符 (\")" : c == '\r' ? "改行 (CR)" : "改行 (LF)";
    Fail(path, "に保存できません: ﾕｰｻﾞｰ定義" + std::to_string(k + 1) + " の「" + texts[k] + "」に" +
                   name + "は使えません。ファイルは変更していません。");
  }
}

// A fresh file beside the target, so the rename that replaces it stays on
// one file system.
struct Temporary {
  File file;
  std::string name;
};

Temporary CreateTemporary(const std::string& path) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  int error = 0;
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string name = path + ".tmp" + std::to_string(random() % 1000000000);
    File f(std::fopen(name.c_str(), "wbx"));
    if (f) return {std::move(f), std::move(name)};
    error = errno;
    if (error != EEXIST) break;
  }
  Fail(path, "に保存できません: " + Reason(error));
}

}  // namespace

void LoadDefinitions(const std::string& path, UserExtensions& ext) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) Fail(path, "を開けません: " + Reason(errno));
  FieldReader reader(f.get(), path);
  for (std::size_t k = 0; k < ext.size(); ++k) {
    std::string field;
    if (!reader.Next(field)) {
      Fail(path, "が途中で終わっています: 拡張子が 8 個必要ですが " + std::to_string(k) +
                     " 個しかありません");
    }
    ext[k] = std::move(field);
  }
}

void SaveDefinitions(const std::string& path, const UserExtensions& texts) {
  RefuseUnwritable(path, texts);
  const std::string line = Line(texts);
  Temporary temporary = CreateTemporary(path);
  auto fail = [&](int error) {
    std::remove(temporary.name.c_str());
    Fail(path, "に保存できません: " + Reason(error));
  };
  std::FILE* f = temporary.file.get();
  if (std::fwrite(line.data(), 1, line.size(), f) != line.size() || std::fflush(f) != 0) {
    fail(errno);
  }
  if (std::fclose(temporary.file.release()) != 0) fail(errno);
  if (std::rename(temporary.name.c_str(), path.c_str()) != 0) fail(errno);
}

}  // namespace quorva
