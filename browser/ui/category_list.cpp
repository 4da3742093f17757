#include "browser/ui/category_list.h"

#include "browser/ui/byte_text.h"

namespace quorva::ui {

CategoryList::CategoryList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (onChoose) onChoose(row(item));
  });
}

void CategoryList::ShowRows(const std::vector<std::string>& rows) {
  if (rows == shown_) return;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i < shown_.size() && shown_[i] == rows[i]) continue;
    const QString text = DisplayText(rows[i]);
    if (i < size_t(count()))
      item(int(i))->setText(text);
    else
      addItem(text);
  }
  while (count() > int(rows.size())) delete takeItem(count() - 1);
  shown_ = rows;
}

void CategoryList::ShowSelected(int row) {
  if (currentRow() == row && (row < 0 || item(row)->isSelected())) return;
  if (row < 0)
    clearSelection();
  else
    setCurrentRow(row);
}

void CategoryList::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  if (onFocus) onFocus();
}

void CategoryList::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before && currentRow() >= 0 && onChoose) onChoose(currentRow());
}

}  // namespace quorva::ui
