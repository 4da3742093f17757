// Figures for the main window under big inputs, on the offscreen platform:
// text previews of 4 MiB files, a sparse 1 GiB log and a 100 MB text (beside
// a file of just the screenful it shows), an idle tick with an extension as
// long as Quorva.dat allows, and a directory of a
// million files (QUORVA_BENCH_FILES sets how many) and one of a tenth as many
// subdirectories. Each figure is the time
// from the user's action until the window has painted, beside a small case
// measured in the same run; the start figures run from building the window,
// as the program does, until it has painted the directory's contents.
// Prints one "name value" line per figure.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "bench/null_services.h"
#include "bench/timing.h"
#include "browser/core/directory_reader.h"
#include "browser/ui/main_window.h"
#include "browser/ui/posix_directories.h"
#include "tests/support/japanese_corpus.h"
#include "tests/support/temp_dir.h"

namespace quorva::bench {
namespace {

using testing::TempDir;

constexpr std::size_t kFourMiB = std::size_t{4} << 20;

// The encodings of the Japanese logs, as the corpus names them.
constexpr const char* kJapaneseEncodings[] = {"euc_jp", "shift_jis",
                                              "utf8"};  // in the page's order

std::string Lines() {
  std::string text;
  while (text.size() < kFourMiB) text += std::string(63, 'a') + "\n";
  return text;
}

// Numbered lines of 64 bytes, up to size.
std::string NumberedLines(std::size_t size) {
  std::string text;
  text.reserve(size + 64);
  const std::string rest = " the quick brown fox jumps over the lazy dog          \n";
  for (int i = 0; text.size() < size; ++i) {
    const std::string number = std::to_string(i);
    text += std::string(9 - number.size(), '0') + number + rest;
  }
  text.resize(size);
  return text;
}

std::string Binary() {
  std::mt19937 random(1);
  std::string bytes(kFourMiB, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// A log of Japanese lines in the corpus encoding named, up to size bytes.
std::string JapaneseLog(const char* encoding, std::size_t size) {
  std::string lines;
  for (int i = 0; i < 40; ++i) {
    for (const auto& text : testing::kJapaneseTexts)
      lines += "2026-12-20 10:" + std::to_string(10 + i) + ":00 [" + text.name + "] " +
               std::string(text.text.substr(0, text.text.find('\n'))) + "\n";
  }
  for (const auto& known : testing::CorpusEncodings())
    if (std::string_view(known.name) == encoding) lines = *testing::Encode(lines, known);
  std::string log;
  log.reserve(size + lines.size());
  while (log.size() < size) log += lines;
  log.resize(log.rfind('\n', size) + 1);
  return log;
}

void MakeEmptyFiles(const std::string& dir, int count) {
  std::string path;
  for (int i = 0; i < count; ++i) {
    path = dir + "/n" + std::to_string(i);
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
}

void MakeSubdirectories(const std::string& dir, int count) {
  for (int i = 0; i < count; ++i) ::mkdir((dir + "/d" + std::to_string(i)).c_str(), 0755);
}

double ResidentMiB() {
  long pages = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(statm);
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class BigInputsBench {
 public:
  BigInputsBench() {
    SaveDefinitions(dir_ / "Quorva.dat", {"LZH", "AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG"});
    texts_ = dir_.MakeDir("texts");
    // In the order the page lists them.
    dir_.Write("texts/a_small.txt", "hello\n");
    dir_.Write("texts/b_lines.txt", Lines());
    dir_.Write("texts/c_one_line.txt", std::string(kFourMiB, 'b'));
    dir_.Write("texts/d_binary.txt", Binary());
    std::filesystem::resize_file(dir_.Write("texts/e_sparse.log"), std::uintmax_t{1} << 30);
    {
      const std::string hundred = NumberedLines(100'000'000);
      dir_.Write("texts/f_100m.txt", hundred);
      dir_.Write("texts/g_screen.txt", hundred.substr(0, 64 * 64));  // more than a screenful
    }
    for (const char* encoding : kJapaneseEncodings) {
      const std::string log = JapaneseLog(encoding, 100'000'000);
      dir_.Write(std::string("texts/h_") + encoding + ".log", log);
      dir_.Write(std::string("texts/i_") + encoding + ".log",
                 log.substr(0, log.rfind('\n', 4096) + 1));
    }
    null_.directory = texts_;
    window_ = std::make_unique<ui::MainWindow>(
        ui::WindowServices{null_, null_, null_, reader_, dir_.path(), "", [] {}});
    window_->StartUp();
    window_->show();
    QCoreApplication::processEvents();
    window_->Core().TogglePreview(true);
    Shown();
  }

  void TextPreviews() {
    const char* names[] = {"text_preview_small_ms", "text_preview_4mib_lines_ms",
                           "text_preview_4mib_one_line_ms", "text_preview_4mib_binary_ms",
                           "text_preview_1gib_sparse_log_ms"};
    for (int row = 0; row < 5; ++row) {
      double best = 1e300;
      for (int round = 0; round < 3; ++round) {
        window_->Core().RowClick(row == 0 ? 1 : 0);  // away, so the file loads again
        Shown();
        window_->Core().RowClick(row);
        best = std::min(best, Shown());
      }
      Print(names[row], best / 1e6);
    }
  }

  // From the click to the text drawn: a 100 MB text against a file of what
  // its first screen shows; and the screenful after the 100 MB text against
  // after the small text, which must cost the same.
  void HundredMegabytes() {
    constexpr int kSmall = 0, kHundred = 5, kScreen = 6;
    const auto after = [&](int before, int row) {
      window_->Core().RowClick(before);
      Shown();
      window_->Core().RowClick(row);
      return Shown();
    };
    const auto [hundred, screen] = BestInTurn([&] { return after(kSmall, kHundred); },
                                              [&] { return after(kSmall, kScreen); }, 5);
    Print("text_preview_100m_ms", hundred / 1e6);
    Print("text_preview_screen_ms", screen / 1e6);
    Print("text_preview_100m_ratio", hundred / screen);
    const auto [leaving, plain] = BestInTurn([&] { return after(kHundred, kScreen); },
                                             [&] { return after(kSmall, kScreen); }, 5);
    Print("text_preview_leave_100m_ratio", leaving / plain);
    const auto [hundredCpu, screenCpu] =
        BestInTurn([&] { return CpuElapsed([&] { after(kSmall, kHundred); }); },
                   [&] { return CpuElapsed([&] { after(kSmall, kScreen); }); }, 5);
    Print("text_preview_100m_cpu_ms", hundredCpu / 1e6);
    Print("text_preview_100m_cpu_ratio", hundredCpu / screenCpu);
  }

  // From the click to the text drawn: a 100 MB Japanese log in each
  // encoding against its first 4 KiB; the figure is the worst of the three.
  void JapaneseLogs() {
    constexpr int kSmall = 0, kFirstLog = 7;
    const int logs = static_cast<int>(std::size(kJapaneseEncodings));
    double worst = 0, worstCpu = 0;
    for (int i = 0; i < logs; ++i) {
      const auto after = [&](int row) {
        window_->Core().RowClick(kSmall);
        Shown();
        window_->Core().RowClick(row);
        return Shown();
      };
      const auto [log, prefix] = BestInTurn([&] { return after(kFirstLog + i); },
                                            [&] { return after(kFirstLog + logs + i); }, 5);
      Print((std::string("text_preview_100m_") + kJapaneseEncodings[i] + "_ms").c_str(), log / 1e6);
      worst = std::max(worst, log / prefix);
      const auto [logCpu, prefixCpu] =
          BestInTurn([&] { return CpuElapsed([&] { after(kFirstLog + i); }); },
                     [&] { return CpuElapsed([&] { after(kFirstLog + logs + i); }); }, 5);
      worstCpu = std::max(worstCpu, logCpu / prefixCpu);
    }
    Print("text_preview_ja_ratio", worst);
    Print("text_preview_ja_cpu_ratio", worstCpu);
  }

  // The memory the process holds over many big previews in turn: it levels
  // off once the kept buffers are full.
  void ManyBigPreviews() {
    constexpr int kBig[] = {1, 3, 7, 8, 9};  // 4 MiB of lines, binary, the Japanese logs
    const double start = ResidentMiB();
    double after20 = 0;
    for (int i = 0; i < 120; ++i) {
      window_->Core().RowClick(kBig[i % std::size(kBig)]);
      Shown();
      if (i + 1 == 20) after20 = ResidentMiB();
    }
    const double after120 = ResidentMiB();
    Print("big_previews_rss_mib", after120);
    Print("big_previews_rss_growth_after_20_mib", after120 - after20);
    Print("big_previews_rss_growth_mib", after120 - start);
  }

  void LargeDirectory(int count) {
    const std::string large = dir_.MakeDir("large");
    MakeEmptyFiles(large, count);
    Print("large_directory_enter_ms", Shown([&] { window_->Core().EnterDirectory(large); }) / 1e6);
    Print("large_directory_files", window_->Core().State().FileCount);
    Print("large_directory_idle_tick_us", BestNanoseconds([&] { window_->Tick(); }, 200, 3) / 1e3);
    Print("large_directory_reread_ms",
          Shown([&] { window_->Core().DirectoryContentsChanged(); }) / 1e6);
    Print("small_directory_enter_ms", Shown([&] { window_->Core().EnterDirectory(texts_); }) / 1e6);
    Print("small_directory_reread_ms",
          Shown([&] { window_->Core().DirectoryContentsChanged(); }) / 1e6);
    // The processor time of a start there, on every thread, beside a bare
    // read of its names.
    const auto [start, bare] = BestInTurn(
        [&] { return CpuElapsed([&] { StartShown(large); }); },
        [&] { return CpuElapsed([&] { FileSystemDirectoryReader().ReadEntries(large); }); }, 3);
    Print("start_large_directory_cpu_ms", start / 1e6);
    Print("start_large_directory_cpu_ratio", start / bare);
  }

  // Every subdirectory is a line of the directory list.
  void ManySubdirectories(int count) {
    const std::string many = dir_.MakeDir("many");
    MakeSubdirectories(many, count);
    Print("many_subdirectories", count);
    Print("many_subdirectories_enter_ms",
          Shown([&] { window_->Core().EnterDirectory(many); }) / 1e6);
    Print("many_subdirectories_reread_ms",
          Shown([&] { window_->Core().DirectoryContentsChanged(); }) / 1e6);
    window_->Core().EnterDirectory(texts_);
    Shown();

    // Started in it, beside the start in as many files.
    const std::string files = dir_.MakeDir("as_many_files");
    MakeEmptyFiles(files, count);
    const auto [inDirectories, inFiles] =
        BestInTurn([&] { return StartShown(many); }, [&] { return StartShown(files); }, 7);
    Print("start_100k_dirs_ms", inDirectories / 1e6);
    Print("start_100k_files_ms", inFiles / 1e6);
    Print("start_100k_dirs_ratio", inDirectories / inFiles);
  }

 private:
  // Nanoseconds of an action, the tick after it and the paint that follows.
  double Shown(const std::function<void()>& action = [] {}) {
    return Elapsed([&] {
      action();
      window_->Tick();
      window_->repaint();
    });
  }

  // Nanoseconds from building a window on dir, reading it on a thread of its
  // own, until the window has painted what the directory holds.
  double StartShown(const std::string& dir) {
    ui::PosixDirectories reader;
    NullServices null;
    null.directory = dir;
    std::unique_ptr<ui::MainWindow> window;
    return Elapsed([&] {
      reader.ReadAhead(dir);
      window = std::make_unique<ui::MainWindow>(
          ui::WindowServices{null, null, null, reader, dir_.path(), "", [] {}});
      window->StartUp();
      window->show();
      do {
        QCoreApplication::processEvents();
        window->Tick();
      } while (window->Core().ListingComing());
      window->repaint();
    });
  }

  TempDir dir_;
  std::string texts_;
  NullServices null_;
  FileSystemDirectoryReader reader_;
  std::unique_ptr<ui::MainWindow> window_;
};

// Idle ticks with the longest extension that Quorva.dat can hold chosen in
// the category list, beside the same with a short one: the tick compares no
// texts, so the ratio stays near 1 however long the extension.
double IdleTickWithExtension(const std::string& ext) {
  TempDir dir;
  SaveDefinitions(dir / "Quorva.dat", {"LZH", "AAA", "BBB", "CCC", "DDD", "EEE", ext, "GGG"});
  NullServices null;
  null.directory = dir.MakeDir("files");
  FileSystemDirectoryReader reader;
  ui::MainWindow window(ui::WindowServices{null, null, null, reader, dir.path(), "", [] {}});
  window.StartUp();
  window.Core().CategoryListClick(11);  // the seventh extension's row
  for (int i = 0; i < 3; ++i) window.Tick();
  return BestNanoseconds([&] { window.Tick(); }, 20000, 3);
}

void LongExtension() {
  const std::string longest(kMaxDefinitionsSize - 64, 'x');
  auto [slow, plain] = BestInTurn([&] { return IdleTickWithExtension(longest); },
                                  [&] { return IdleTickWithExtension("FFF"); }, 3);
  Print("long_extension_idle_tick_us", slow / 1e3);
  Print("long_extension_idle_tick_ratio", slow / plain);
}

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const char* files = std::getenv("QUORVA_BENCH_FILES");
  const int count = files ? std::atoi(files) : 1000000;
  quorva::bench::BigInputsBench bench;
  bench.TextPreviews();
  bench.HundredMegabytes();
  bench.JapaneseLogs();
  bench.ManyBigPreviews();
  quorva::bench::LongExtension();
  bench.ManySubdirectories(count / 10);
  bench.LargeDirectory(count);
}
