// A tick on which nothing changed must not allocate: it runs about a
// thousand times a second.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/core/fakes.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Kept out of line: where a build inlines some of them, GCC sees memory
// from malloc given to delete, or from new given to free, and warns.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace quorva {
namespace {

using testing::BrowserFixture;

TEST(IdleTick, AllocatesNothing) {
  struct Case {
    const char* file;
    bool preview;
  };
  for (const Case& c : {Case{"a.txt", true}, Case{"a.bmp", true}, Case{"a.doc", false}}) {
    BrowserFixture f;
    f.AddFiles(30, "dat");
    f.root.Write(std::string("files/") + c.file, "text");
    f.Start();
    f.browser->TogglePreview(c.preview);
    f.browser->RowClick(0);
    f.Ticks(3);
    f.placer.calls.reserve(1000);
    const long before = allocations.load();
    f.Ticks(100);
    EXPECT_EQ(allocations.load() - before, 0) << c.file;
  }
}

}  // namespace
}  // namespace quorva
