// Any bytes as a bitmap read down to a box: the first two bytes choose the
// box, the rest is the file. The result is either none (the caller then
// decodes the file as before) or a picture of exactly the box.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "platform/pictures/bitmap_reduction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static const int fd = ::memfd_create("bitmap", 0);
  if (fd < 0) __builtin_trap();
  // Small boxes keep each run short: a picture's side may be 65,536 pixels.
  const QSize box(1 + data[0] % 64, 1 + data[1] % 64);
  const auto length = off_t(size - 2);
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data + 2, size - 2, 0) != length) __builtin_trap();
  const QImage image = quorva::platform::ReduceBitmap(fd, box);
  if (!image.isNull() && image.size() != box) __builtin_trap();
  return 0;
}
