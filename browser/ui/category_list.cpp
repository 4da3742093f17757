#include "browser/ui/category_list.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

#include "browser/ui/byte_text.h"
#include "browser/ui/focus_frame.h"
#include "browser/ui/focus_gain.h"

namespace quorva::ui {

CategoryList::CategoryList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FollowProgramFocus();
  // Its selection shows the focus only by a tint: the keys' focus is framed.
  new FocusFrame(this, this, FocusFrame::Shown::WithFocusFromKeys);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) { SelectionChanged(selected); });
}

// A key or the mouse reports its row itself; anything else that chooses a
// row (a screen reader) is reported here, as a click on that row.
void CategoryList::SelectionChanged(const QItemSelection& selected) {
  if (ownChange_) return;
  if (selectedIndexes().isEmpty()) {
    KeepChosen();
    return;
  }
  if (held_ || selected.isEmpty()) return;
  const int chosen = selected.indexes().first().row();
  {
    const QScopedValueRollback own(ownChange_, true);
    setCurrentRow(chosen);
  }
  if (onChoose) onChoose(chosen);
}

// The choice taken away leaves the current row chosen again.
void CategoryList::KeepChosen() {
  if (!selectedIndexes().isEmpty() || currentRow() < 0) return;
  const QScopedValueRollback own(ownChange_, true);
  item(currentRow())->setSelected(true);
}

void CategoryList::ShowRows(const std::vector<std::string>& rows) {
  if (rows == shown_) return;
  const QScopedValueRollback own(ownChange_, true);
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
  if (held_) return;  // the release reports the row the mouse chose
  if (currentRow() == row && (row < 0 || item(row)->isSelected())) return;
  const QScopedValueRollback own(ownChange_, true);
  if (row < 0)
    clearSelection();
  else
    setCurrentRow(row);
}

void CategoryList::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  if (onFocus && GainsFocus(*event)) onFocus();
}

void CategoryList::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  {
    const QScopedValueRollback own(ownChange_, true);
    QListWidget::keyPressEvent(event);
  }
  KeepChosen();
  if (currentRow() != before && currentRow() >= 0 && onChoose) onChoose(currentRow());
}

void CategoryList::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) held_ = true;
  QListWidget::mousePressEvent(event);
}

// The view's selection has followed the mouse: released off the rows, the
// last row it passed stays chosen.
void CategoryList::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !held_) return;
  held_ = false;
  const int chosen = currentRow();
  if (chosen >= 0 && item(chosen)->isSelected() && onChoose) onChoose(chosen);
}

// Qt's list tells a reader that its new current row has the focus even
// while the list has not it: a drive chosen in the drive selector then had
// the folder list spoken while the focus stayed in the selector.
void CategoryList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus())
    QListWidget::currentChanged(current, previous);
  else
    QAbstractItemView::currentChanged(current, previous);
}

}  // namespace quorva::ui
