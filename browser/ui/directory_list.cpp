#include "browser/ui/directory_list.h"

#include <QStyle>
#include <QStyledItemDelegate>

#include "browser/ui/byte_text.h"
#include "browser/ui/focus_frame.h"

namespace quorva::ui {

namespace {

constexpr int kDepthRole = Qt::UserRole;
constexpr int kIndentPixels = 8;
constexpr int kLinesPerBatch = 1000;

class IndentingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    // Only the left edge moves, so the row gets narrower: at depth 3 it starts 24 pixels further
    // right and still ends at the same place.
    indented.rect.setLeft(option.rect.left() + kIndentPixels * index.data(kDepthRole).toInt());
    QStyledItemDelegate::paint(painter, indented, index);
  }
};

}  // namespace

DirectoryLines::DirectoryLines(QIcon open, QIcon closed, QObject* parent)
    : QAbstractListModel(parent), open_(std::move(open)), closed_(std::move(closed)) {}

void DirectoryLines::Show(const std::vector<DirEntryView>& lines) {
  beginResetModel();
  std::size_t size = 0;
  // Adding up the sizes first lets text_ be reserved once, so the appends below never move it.
  for (const DirEntryView& line : lines) size += line.path.size() + line.name.size();
  text_.clear();
  text_.reserve(size);
  lines_.clear();
  lines_.reserve(lines.size());
  for (const DirEntryView& line : lines) {
    // The offset is the size of text_ before this line's append, so the push must come first. With
    // path "/usr" and name "usr" the first line gets at 0, pathSize 4 and nameSize 3, and the next
    // line starts at 7.
    lines_.push_back({text_.size(), static_cast<std::uint32_t>(line.path.size()),
                      static_cast<std::uint32_t>(line.name.size()), line.depth, line.open});
    text_.append(line.path).append(line.name);
  }
  endResetModel();
}

// The view points into text_ and holds only until the next Show. A row out of range gives an empty
// one.
std::string_view DirectoryLines::PathAt(int row) const {
  if (row < 0 || row >= rowCount({})) return {};
  const Line& line = lines_[static_cast<std::size_t>(row)];
  return std::string_view(text_).substr(line.at, line.pathSize);
}

// The view asks for every row's index as it lays the rows out: answered
// without the virtual calls of the general check.
QModelIndex DirectoryLines::index(int row, int column, const QModelIndex& parent) const {
  // The sign is tested before the cast, which would turn a negative row into a huge one.
  const bool inside = row >= 0 && static_cast<std::size_t>(row) < lines_.size() && column == 0 &&
                      !parent.isValid();
  return inside ? createIndex(row, column) : QModelIndex();
}

// A valid parent is itself a line, and lines have no children in a flat list.
int DirectoryLines::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant DirectoryLines::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount({})) return {};
  const Line& line = lines_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return DisplayText(std::string_view(text_).substr(line.at + line.pathSize, line.nameSize));
    case Qt::DecorationRole:
      return line.open ? open_ : closed_;
    case kDepthRole:
      return line.depth;
    default:
      return {};
  }
}

DirectoryList::DirectoryList(QWidget* parent)
    : QListView(parent),
      lines_(new DirectoryLines(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                style()->standardIcon(QStyle::SP_DirClosedIcon), this)) {
  setModel(lines_);
  // Its selection shows the focus only by a tint: the keys' focus is framed.
  new FocusFrame(this, this, FocusFrame::Shown::WithFocusFromKeys);
  setItemDelegate(new IndentingDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Every line is as high as the first: the view never measures the rest.
  setUniformItemSizes(true);
  // The view places the lines in batches between events, so the first
  // screenful is drawn before a hundred thousand lines are placed.
  setLayoutMode(QListView::Batched);
  setBatchSize(kLinesPerBatch);
  connect(this, &QListView::activated, this, [this](const QModelIndex& index) {
    if (onEnter) onEnter(PathAt(index.row()));
  });
}

void DirectoryList::ShowEntries(const std::vector<DirEntryView>& entries,
                                const std::string& currentPath) {
  lines_->Show(entries);
  for (std::size_t row = 0; row < entries.size(); ++row) {
    // The first line with this path wins; if none has it, no row is current after the reset.
    if (entries[row].path != currentPath) continue;
    const QModelIndex current = lines_->index(static_cast<int>(row));
    setCurrentIndex(current);
    scrollTo(current);
    return;
  }
}

// Returns a copy, so the path given to onEnter stays intact even if the handler shows another
// directory and text_ is rewritten.
std::string DirectoryList::PathAt(int row) const {
  return std::string(lines_->PathAt(row));
}

// Qt's list tells a reader that its new current row has the focus even
// while the list has not it: a drive chosen in the drive selector then had
// the folder list spoken while the focus stayed in the selector.
void DirectoryList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus())
    QListView::currentChanged(current, previous);
  else
    QAbstractItemView::currentChanged(current, previous);
}

}  // namespace quorva::ui
