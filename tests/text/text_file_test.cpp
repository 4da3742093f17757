#include "browser/text/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "browser/text/shared_text.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;
using namespace std::string_literals;

TEST(ReadFilePrefix, ReadsAtMostTheLimitAndCutsAtALineBreak) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string content;
    std::size_t limit;
    std::string expected;
  };
  const Case cases[] = {
      {"empty", "", 8, ""},
      {"fits", "abc\ndef", 8, "abc\ndef"},
      {"exactly", "12345678", 8, "12345678"},
      {"cut at LF", "ab\ncdefghij", 8, "ab\n"},
      {"cut at CR", "ab\rcdefghij", 8, "ab\r"},
      {"cut at the later of both", "a\nb\rcdefgh", 8, "a\nb\r"},
      {"cut at the later of both again", "a\rb\ncdefgh", 8, "a\rb\n"},
      {"no break", "abcdefghij", 8, "abcdefgh"},
      // A Shift-JIS pair split by the limit is not kept half.
      {"sjis", "\x82\xa0\n\x82\xa2\x82\xa4", 5, "\x82\xa0\n"},
      {"utf16",
       "\xff\xfe"
       "a\0\n\0b\0"s,
       7,
       "\xff\xfe"
       "a\0\n\0"s},
  };
  for (const Case& c : cases) {
    const std::string path = dir.Write(c.name, c.content);
    EXPECT_EQ(ReadFilePrefix(path, c.limit), c.expected) << c.name;
  }
}

// A big file is copied from memory in pieces at once where its pages are
// there, and read from the disk where they are not; either way it reads as
// it is, with none of its pieces out of place.
TEST(ReadFilePrefix, ABigFileReadsAsItIsWhereverItsPagesAre) {
  TempDir dir;
  for (const std::size_t size : {(std::size_t{600} << 10) + 7, (std::size_t{4} << 20) + 5000}) {
    std::string content;
    for (std::size_t line = 0; content.size() < size; ++line)
      content += std::to_string(line) + std::string(line % 97, 'x') + "\n";
    content.resize(size);
    const std::string path = dir.Write("big", content);
    const std::string expected =
        size <= kTextPreviewLimit
            ? content
            : content.substr(0, content.rfind('\n', kTextPreviewLimit - 1) + 1);
    for (const bool dropped : {false, true}) {
      if (dropped) {  // out of memory, as a file not read for long is
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
      }
      EXPECT_TRUE(ReadFilePrefix(path, kTextPreviewLimit) == expected)
          << size << (dropped ? " bytes, pages dropped" : " bytes");
    }
  }
}

// The buffers of big files are used again once let go: a later file shows
// its own bytes and none of those before.
TEST(ReadFilePrefix, ABufferUsedAgainHoldsOnlyTheNewFile) {
  TempDir dir;
  const std::string big = std::string(std::size_t{1} << 20, 'b') + "\n";
  const std::string shorter = std::string(std::size_t{100} << 10, 's') + "\n";
  for (const std::string& content : {big, shorter, std::string("small\n"), big}) {
    const SharedText text(ReadFilePrefix(dir.Write("file", content), kTextPreviewLimit));
    EXPECT_TRUE(text.str() == content) << content.size() << " bytes";
  }
}

// The buffer is sized by what the file says it holds; a file whose size
// tells nothing (those of /proc say 0) is still read, up to the limit.
TEST(ReadFilePrefix, ReadsPastTheSizeAFileGives) {
  const std::string maps = ReadFilePrefix("/proc/self/smaps", 1 << 20);
  EXPECT_GT(maps.size(), 4096u);  // past the first growth of the buffer
  EXPECT_NE(maps.find("\nRss:"), std::string::npos);
  const std::string cut = ReadFilePrefix("/proc/self/smaps", 100);
  EXPECT_FALSE(cut.empty());
  EXPECT_LE(cut.size(), 100u);
}

// A FIFO put in a listed file's place would block the tick until a writer
// came; the ctest timeout is the watchdog.
TEST(ReadFilePrefix, WhatIsNotARegularFileGivesNothing) {
  TempDir dir;
  const std::string fifo = dir / "pipe.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "zero.log");
  for (const std::string& path : {dir / "missing", dir.path(), fifo, dir / "zero.log"})
    EXPECT_EQ(ReadFilePrefix(path, 8), "") << path;
}

// A file checked by name and then opened by name loses this race: the link
// flips to the FIFO in between and the open waits for a writer for good.
TEST(ReadFilePrefix, ALinkFlippingBetweenAFileAndAFifoNeverBlocks) {
  TempDir dir;
  dir.Write("real.txt", "text\n");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  const std::string link = dir / "flip.txt";
  const std::string next = dir / "flip.next";
  std::atomic<bool> stop = false;
  std::thread flipper([&] {
    for (bool toPipe = false; !stop; toPipe = !toPipe) {
      std::filesystem::remove(next);
      std::filesystem::create_symlink(toPipe ? "pipe" : "real.txt", next);
      std::rename(next.c_str(), link.c_str());
    }
  });
  int read = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string got = ReadFilePrefix(link, 64);
    EXPECT_TRUE(got.empty() || got == "text\n") << got;
    read += !got.empty();
  }
  stop = true;
  flipper.join();
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace quorva
