#include "platform/pictures/bitmap_reduction.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorva::platform {
namespace {

// The reduction keeps a few words for each pixel of a side: a picture of a
// longer side (a line of millions of pixels) is left to Qt.
constexpr std::uint32_t kLongestSide = 1 << 16;

// What the reduction needs of a bitmap's headers.
struct Layout {
  std::uint64_t dataOffset = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool bottomUp = true;
  int bits = 0;
  std::uint64_t stride = 0;  // bytes per row, rows padded to 4 bytes
};

std::uint32_t Little(const unsigned char* p, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

// What a bitmap's headers say of its pixels: the info headers of 40 bytes
// and more, or the old core header of 12.
struct Header {
  std::uint32_t size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative for rows stored top down
  std::uint32_t planes = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = 0;
  std::uint64_t dataOffset = 0;
};

std::optional<Header> ReadHeader(int fd) {
  unsigned char h[54] = {};
  const ssize_t got = ::pread(fd, h, sizeof h, 0);
  if (got < 26 || h[0] != 'B' || h[1] != 'M') return {};
  Header header;
  header.size = Little(h + 14, 4);
  header.dataOffset = Little(h + 10, 4);
  if (header.size == 12) {
    header.width = std::int16_t(Little(h + 18, 2));
    header.height = std::int16_t(Little(h + 20, 2));
    header.planes = Little(h + 22, 2);
    header.bits = Little(h + 24, 2);
    return header;
  }
  if (got < ssize_t(sizeof h) || header.size < 40) return {};
  header.width = std::int32_t(Little(h + 18, 4));
  header.height = std::int32_t(Little(h + 22, 4));
  header.planes = Little(h + 26, 2);
  header.bits = Little(h + 28, 2);
  header.compression = Little(h + 30, 4);
  return header;
}

// Bytes of a row of pixels, rows padded to 4 bytes.
std::uint64_t Stride(std::uint32_t width, std::uint32_t bits) {
  return (std::uint64_t(width) * bits + 31) / 32 * 4;
}

std::uint32_t Rows(std::int32_t height) {
  return height < 0 ? std::uint32_t(0) - std::uint32_t(height) : std::uint32_t(height);
}

// Only the plain kinds: uncompressed, 24 bits, or 32 bits with the basic
// header (a later header may give the fourth byte as alpha). Qt scales a
// picture of a palette by sampling, not by averaging, so those stay with Qt.
std::optional<Layout> ReadLayout(int fd) {
  const std::optional<Header> h = ReadHeader(fd);
  if (!h) return {};
  const bool knownHeader = h->size == 40 || h->size == 108 || h->size == 124;
  const bool knownBits = h->bits == 24 || (h->bits == 32 && h->size == 40);
  if (!knownHeader || !knownBits || h->planes != 1 || h->compression != 0 || h->width <= 0 ||
      h->height == 0 || h->height == INT32_MIN)
    return {};
  Layout layout;
  layout.bits = int(h->bits);
  layout.dataOffset = h->dataOffset;
  layout.width = std::uint32_t(h->width);
  layout.height = Rows(h->height);
  layout.bottomUp = h->height > 0;
  layout.stride = Stride(layout.width, h->bits);
  return layout;
}

// How the pixels of a line of `from` fall on a line of `into` (into <= from),
// in units of 1/into of a source pixel: pixel x gives weight[x] to column
// to[x] and the rest of `into` to the column after it.
struct Spread {
  std::vector<std::uint32_t> to;
  std::vector<std::uint32_t> weight;
};

Spread SpreadOf(std::uint32_t from, std::uint32_t into) {
  Spread spread;
  spread.to.resize(from);
  spread.weight.resize(from);
  for (std::uint64_t x = 0; x < from; ++x) {
    const std::uint64_t start = x * into;
    const std::uint64_t column = start / from;
    spread.to[x] = std::uint32_t(column);
    spread.weight[x] = std::uint32_t(std::min(start + into, (column + 1) * from) - start);
  }
  return spread;
}

// The pixels of a line that fall wholly in one column of the result,
// [begin, end), and the weights of the split pixels on either side.
struct Column {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  std::uint64_t leftWeight = 0;   // of pixel begin - 1
  std::uint64_t rightWeight = 0;  // of pixel end
};

std::vector<Column> ColumnsOf(const Spread& spread, std::uint32_t into) {
  std::vector<Column> columns(into);
  const auto from = std::uint32_t(spread.to.size());
  std::uint32_t x = 0;
  for (std::uint32_t o = 0; o < into; ++o) {
    Column& column = columns[o];
    if (o > 0 && spread.weight[x - 1] != into) column.leftWeight = into - spread.weight[x - 1];
    column.begin = x;
    while (x < from && spread.to[x] == o && spread.weight[x] == into) ++x;
    column.end = x;
    if (x < from && spread.to[x] == o) column.rightWeight = spread.weight[x++];
  }
  return columns;
}

// Takes the picture's rows from the top down. Rows are summed first, which
// is plain addition over whole rows for all but the rows split between two
// rows of the result; a finished row of the result is then summed across.
class Reducer {
 public:
  Reducer(const Layout& layout, QSize size)
      : layout_(layout),
        size_(std::size_t(layout.bits / 8)),
        width_(std::uint32_t(size.width())),
        height_(std::uint32_t(size.height())),
        columns_(ColumnsOf(SpreadOf(layout.width, width_), width_)),
        down_(SpreadOf(layout.height, height_)),
        whole_(size_ * layout.width),
        part_(whole_.size()),
        nextPart_(whole_.size()),
        image_(int(width_), int(height_), QImage::Format_RGB32) {}

  void AddRow(std::uint32_t y, const unsigned char* row) {
    while (row_ < down_.to[y]) Finish();
    const std::uint32_t a = down_.weight[y];
    const std::size_t count = whole_.size();
    if (a == height_) {
      for (std::size_t i = 0; i < count; ++i) whole_[i] += row[i];
      return;
    }
    const std::uint32_t b = height_ - a;
    for (std::size_t i = 0; i < count; ++i) {
      part_[i] += a * row[i];
      nextPart_[i] += b * row[i];
    }
  }

  QImage Take() {
    while (row_ < height_) Finish();
    return std::move(image_);
  }

 private:
  // Writes the row of the result that the rows added so far make up.
  void Finish() {
    const std::uint64_t down = height_;
    const std::uint64_t across = width_;
    const std::uint64_t area = std::uint64_t(layout_.width) * layout_.height;
    const auto sum = [&](std::size_t i) { return whole_[i] * down + part_[i]; };
    auto* out = reinterpret_cast<QRgb*>(image_.scanLine(int(row_)));
    for (std::uint32_t o = 0; o < width_; ++o) {
      const Column& column = columns_[o];
      std::uint64_t total[3] = {0, 0, 0};
      for (int c = 0; c < 3; ++c) {
        for (std::size_t x = column.begin; x < column.end; ++x) total[c] += sum(size_ * x + c);
        total[c] *= across;
        if (column.leftWeight != 0) total[c] += column.leftWeight * sum(size_ * (column.begin - 1) + c);
        if (column.rightWeight != 0) total[c] += column.rightWeight * sum(size_ * column.end + c);
      }
      out[o] = qRgb(int((total[2] + area / 2) / area), int((total[1] + area / 2) / area),
                    int((total[0] + area / 2) / area));
    }
    std::fill(whole_.begin(), whole_.end(), 0);
    part_.swap(nextPart_);
    std::fill(nextPart_.begin(), nextPart_.end(), 0);
    ++row_;
  }

  const Layout& layout_;
  std::size_t size_;  // bytes a pixel
  std::uint32_t width_;
  std::uint32_t height_;
  std::vector<Column> columns_;
  Spread down_;
  std::uint32_t row_ = 0;              // the row of the result being summed
  std::vector<std::uint32_t> whole_;   // its wholly covered rows, byte by byte
  std::vector<std::uint32_t> part_;    // its split rows, weighed
  std::vector<std::uint32_t> nextPart_;  // the split rows' rest, for the row after
  QImage image_;
};

// Reads bands of about 2 MiB of rows. A bitmap stored bottom up is read
// from its end, so the rows still come from the top down. A file cut while
// it is read gives a null image.
QImage Reduce(int fd, const Layout& layout, QSize size) {
  Reducer reducer(layout, size);
  const std::uint64_t bandRows =
      std::max<std::uint64_t>(1, (std::uint64_t{2} << 20) / layout.stride);
  std::vector<unsigned char> band(std::min<std::uint64_t>(bandRows, layout.height) * layout.stride);
  for (std::uint64_t top = 0; top < layout.height; top += bandRows) {
    const std::uint64_t rows = std::min<std::uint64_t>(bandRows, layout.height - top);
    const std::uint64_t fileRow = layout.bottomUp ? layout.height - top - rows : top;
    const std::size_t want = rows * layout.stride;
    if (::pread(fd, band.data(), want, off_t(layout.dataOffset + fileRow * layout.stride)) !=
        ssize_t(want))
      return {};
    for (std::uint64_t r = 0; r < rows; ++r) {
      const std::uint64_t inBand = layout.bottomUp ? rows - 1 - r : r;
      reducer.AddRow(std::uint32_t(top + r), band.data() + inBand * layout.stride);
    }
  }
  return reducer.Take();
}

}  // namespace

bool BitmapPixelsMissing(int fd) {
  const std::optional<Header> h = ReadHeader(fd);
  // Compressed pixels have no size to tell beforehand; Qt judges those.
  const bool uncompressed =
      h && (h->compression == 0 || h->compression == 3 || h->compression == 6);
  const bool knownBits = h && (h->bits == 1 || h->bits == 4 || h->bits == 8 || h->bits == 16 ||
                               h->bits == 24 || h->bits == 32);
  if (!uncompressed || !knownBits || h->width <= 0 || h->height == 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  const auto size = std::uint64_t(info.st_size);
  // Divided rather than multiplied, which a huge claim would overflow.
  return size < h->dataOffset ||
         (size - h->dataOffset) / Stride(std::uint32_t(h->width), h->bits) < Rows(h->height);
}

QImage ReduceBitmap(int fd, QSize box) {
  if (!box.isValid() || box.isEmpty()) return {};
  const std::optional<Layout> layout = ReadLayout(fd);
  if (!layout || layout->width > kLongestSide || layout->height > kLongestSide) return {};
  const QSize whole(int(layout->width), int(layout->height));
  if (whole.width() <= box.width() && whole.height() <= box.height()) return {};
  // Only the sides longer than the box are reduced here.
  const QSize reduced = whole.boundedTo(box);
  QImage image = Reduce(fd, *layout, reduced);
  if (reduced == box) return image;
  return image.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace quorva::platform
