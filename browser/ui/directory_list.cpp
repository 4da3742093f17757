#include "browser/ui/directory_list.h"

#include "browser/ui/byte_text.h"

#include <QStyle>
#include <QStyledItemDelegate>

namespace quorva::ui {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 8;

class IndentingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(option.rect.left() + kIndentPixels * index.data(kDepthRole).toInt());
    QStyledItemDelegate::paint(painter, indented, index);
  }
};

}  // namespace

DirectoryList::DirectoryList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new IndentingDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (onEnter) onEnter(PathAt(row(item)));
  });
}

void DirectoryList::ShowEntries(const std::vector<DirEntryView>& entries,
                                const std::string& currentPath) {
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  clear();
  int currentRow = -1;
  for (const DirEntryView& entry : entries) {
    auto* item = new QListWidgetItem(entry.open ? openIcon : closedIcon, DisplayText(entry.name));
    item->setData(kPathRole, ToBytes(entry.path));
    item->setData(kDepthRole, entry.depth);
    if (entry.path == currentPath) currentRow = count();
    addItem(item);
  }
  if (currentRow >= 0) {
    setCurrentRow(currentRow);
    scrollToItem(item(currentRow));
  }
}

std::string DirectoryList::PathAt(int row) const {
  const QListWidgetItem* line = item(row);
  if (!line) return {};
  return FromBytes(line->data(kPathRole).toByteArray());
}

}  // namespace quorva::ui
