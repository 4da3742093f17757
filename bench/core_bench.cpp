// Figures for the browser core, each ratio measured side by side against a
// plain baseline in the same run. Prints one "name value" line per figure.

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/null_services.h"
#include "bench/timing.h"
#include "browser/core/browser.h"
#include "browser/core/directory_reader.h"
#include "browser/core/file_source.h"
#include "browser/core/match_pattern.h"
#include "browser/core/text_previews.h"
#include "browser/text/text_decoding.h"
#include "browser/text/text_detection.h"
#include "browser/text/text_file.h"
#include "browser/ui/posix_directories.h"
#include "tests/support/japanese_corpus.h"
#include "tests/support/temp_dir.h"

namespace quorva::bench {
namespace {

using testing::TempDir;

std::string NameOf(int i, const char* ext) {
  char name[32];
  std::snprintf(name, sizeof name, "file%06d.%s", i, ext);
  return name;
}

void TickIdle() {
  TempDir dir;
  const std::string files = dir.MakeDir("files");
  std::vector<std::string> names;
  for (int i = 0; i < 100; ++i) names.push_back(NameOf(i, "txt"));
  for (const std::string& name : names) dir.Write("files/" + name);
  SaveDefinitions(dir / "Quorva.dat", {"LZH", "AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG"});
  NullServices null;
  null.directory = files;
  FileSystemDirectoryReader reader;
  FileTextPreviews previews;
  Browser browser(Services{null, null, null, null, null, reader, previews, dir.path(), ""});
  browser.StartUp();
  browser.TogglePreview(true);
  for (int i = 0; i < 3; ++i) browser.RunTick();

  // The least a tick can do: form the 22 captions and CurrentFile.
  std::array<std::string, kRowCount> captions;
  std::string current;
  auto baseline = [&] {
    for (std::size_t i = 0; i < captions.size(); ++i) {
      captions[i].assign(1, ' ');
      captions[i].append(names[i]);
    }
    current.assign(files);
    current.push_back('/');
    current.append(names[0]);
    KeepValue(captions);
    KeepValue(current);
  };
  const long calls = 100000;
  auto [tick, plain] =
      BestInTurn([&] { return BestNanoseconds([&] { browser.RunTick(); }, calls, 1); },
                 [&] { return BestNanoseconds(baseline, calls, 1); }, 9);
  Print("tick_idle_ns", tick);
  Print("tick_idle_ratio", tick / plain);
}

// The plain way to list a directory: readdir, then sort by bytes.
std::vector<std::string> ReaddirAndSort(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = opendir(path.c_str());
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] != '.') names.emplace_back(e->d_name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// The file source with the reader the program lists with, waiting for every
// listing however long it takes.
void Listing(const std::string& dir) {
  ui::PosixDirectories reader(std::chrono::hours(1));
  auto [listed, plain] = BestInTurn(
      [&] { return Elapsed([&] { KeepValue(FileSource(reader, dir, "*.*").NameCount()); }); },
      [&] { return Elapsed([&] { KeepValue(ReaddirAndSort(dir).size()); }); }, 9);
  FileSource source(reader, dir, "*.*");
  auto [repattern, plainAgain] = BestInTurn(
      [&] {
        source.SetPattern("*.*");
        return Elapsed([&] {
          source.SetPattern("*.txt;*.doc;*.log");
          KeepValue(source.NameCount());
        });
      },
      [&] { return Elapsed([&] { KeepValue(ReaddirAndSort(dir).size()); }); }, 9);
  Print("list_100k_ms", listed / 1e6);
  Print("list_100k_ratio", listed / plain);
  Print("repattern_100k_ratio", repattern / plainAgain);
}

void MatchWorst() {
  std::string name(255, 'a');
  const std::string* volatile text = &name;
  auto [worst, plain] = BestInTurn(
      [&] {
        return BestNanoseconds([&] { KeepValue(MatchPattern(*text, "*a*a*a*a*a*a*a*a*b")); },
                               200000, 1);
      },
      [&] { return BestNanoseconds([&] { KeepValue(MatchPattern(*text, "*.txt")); }, 200000, 1); },
      9);
  Print("match_worst_ratio", worst / plain);
}

void TextPreview(const TempDir& dir) {
  const std::string path = dir / "huge.log";
  { std::ofstream(path, std::ios::binary); }
  std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
  auto [preview, whole] = BestInTurn(
      [&] {
        return Elapsed([&] {
          KeepValue(DecodeTextPreview(ReadFilePrefix(path, kTextPreviewLimit)).text.size());
        });
      },
      [&] {
        return Elapsed([&] {
          std::ifstream in(path, std::ios::binary);
          std::string bytes(std::filesystem::file_size(path), '\0');
          in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
          KeepValue(bytes.size());
        });
      },
      3);
  Print("textpreview_1g_ratio", preview / whole);
}

// The share of the Japanese corpus (every text in every encoding, and the
// look-alikes that are no Japanese) whose encoding is guessed right.
void DetectAccuracy() {
  long right = 0;
  long all = 0;
  for (const auto& sample : testing::CorpusSamples()) {
    for (const auto& encoding : testing::CorpusEncodings()) {
      ++all;
      right += DetectTextEncoding(*testing::Encode(sample.text, encoding)) == encoding.expected;
    }
  }
  for (const auto& miss : testing::NearMisses()) {
    ++all;
    right += DetectTextEncoding(miss.bytes) == TextEncoding::kUtf8;
  }
  Print("detect_accuracy", static_cast<double>(right) / static_cast<double>(all));
}

// A preview's worth of the corpus in one encoding, cut at a line end.
std::string FourMiB(const testing::CorpusEncoding& encoding) {
  std::string one;
  for (const auto& text : testing::kJapaneseTexts) one += text.text;
  one = *testing::Encode(one, encoding);
  std::string bytes;
  while (bytes.size() < kTextPreviewLimit) bytes += one;
  bytes.resize(bytes.rfind('\n', kTextPreviewLimit) + 1);
  return bytes;
}

void DecodeEucJp() {
  const auto& encodings = testing::CorpusEncodings();
  auto find = [&](TextEncoding wanted) {
    return *std::find_if(encodings.begin(), encodings.end(),
                         [&](const auto& e) { return e.expected == wanted; });
  };
  const std::string euc = FourMiB(find(TextEncoding::kEucJp));
  const std::string sjis = FourMiB(find(TextEncoding::kShiftJis));
  const std::string* volatile eucText = &euc;
  const std::string* volatile sjisText = &sjis;
  // What the preview does with a text that is not UTF-8, without copying it
  // first as a call with a text kept elsewhere would.
  const auto preview = [](const std::string& bytes) {
    return Elapsed([&] { KeepValue(DecodeText(bytes, DetectTextEncoding(bytes)).text.size()); });
  };
  auto [eucTime, sjisTime] =
      BestInTurn([&] { return preview(*eucText); }, [&] { return preview(*sjisText); }, 9);
  Print("decode_sjis_4m_ms", sjisTime / 1e6);
  Print("decode_eucjp_ratio", eucTime / sjisTime);
}

}  // namespace
}  // namespace quorva::bench

int main() {
  using namespace quorva::bench;
  quorva::testing::TempDir dir;
  const char* exts[] = {"txt", "doc", "log", "bmp", "dat", "TXT", "c", "h"};
  for (int i = 0; i < 100000; ++i) dir.Write(NameOf(i, exts[i % 8]));
  Listing(dir.path());
  TickIdle();
  MatchWorst();
  TextPreview(dir);
  DetectAccuracy();
  DecodeEucJp();
}
