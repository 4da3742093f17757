#include "browser/ui/file_page.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>

#include "browser/ui/focus_frame.h"
#include "browser/ui/row_label.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/twips.h"

namespace quorva::ui {

FilePage::FilePage(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::TabFocus);
  for (int i = 0; i < kRowCount; ++i) {
    // Rows start every 200 twips. From the third on they are 195 high, which leaves a gap of 5:
    // row 2 covers 400 to 595 and row 3 starts at 600.
    const int height = i < 2 ? 200 : 195;
    auto* row = new RowLabel(this);
    row->setObjectName(u"Komoku(%1)"_qs.arg(i));
    row->setGeometry(platform::TwipsRect(0, 200 * i, 2535, height));
    row->SetColours(Qt::white, platform::ToQColor(i == 4 ? 0x00000000 : kButtonText));
    rows_[std::size_t(i)] = row;
  }
  new FocusFrame(this, this);
}

void FilePage::keyPressEvent(QKeyEvent* event) {
  const std::pair<int, std::function<void()> FilePage::*> keys[] = {
      {Qt::Key_Up, &FilePage::onUp},         {Qt::Key_Down, &FilePage::onDown},
      {Qt::Key_PageUp, &FilePage::onPageUp}, {Qt::Key_PageDown, &FilePage::onPageDown},
      {Qt::Key_Home, &FilePage::onHome},     {Qt::Key_End, &FilePage::onEnd},
      {Qt::Key_Return, &FilePage::onOpen},   {Qt::Key_Enter, &FilePage::onOpen},
  };
  if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    for (const auto& [key, handler] : keys) {
      if (event->key() != key) continue;
      // Held down, Enter opens once; the other keys repeat.
      const bool once = handler == &FilePage::onOpen && event->isAutoRepeat();
      // An unset handler is skipped, as calling an empty std::function throws; the key still
      // counts as handled.
      if (this->*handler && !once) (this->*handler)();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

int FilePage::ItemCount() const {
  // Counting stops at the first empty caption, so text in rows 0, 1 and 3 gives 2.
  int count = 0;
  while (count < kRowCount && !Row(count)->text().isEmpty()) ++count;
  return count;
}

QString FilePage::ItemName(int row) const {
  const QString caption = Row(row)->text();
  // A caption of one space marks the folder's row. Others lose their first character, so " a.txt"
  // is named "a.txt".
  return caption == u" " ? folder_ : caption.mid(1);
}

// Each file a row shows is an item of its own (main_window_accessible.cpp):
// a rewritten row is told as the old item gone and the new one come.
void FilePage::ShowCaption(int row, const QString& caption) {
  if (!QAccessible::isActive()) {
    Row(row)->setText(caption);
    return;
  }
  if (row < ItemCount()) Tell(row, QAccessible::ObjectDestroyed);
  Row(row)->setText(caption);
  if (row < ItemCount()) Tell(row, QAccessible::ObjectCreated);
}

void FilePage::ShowUserExtension(int row, int userExt) {
  userExt_[std::size_t(row)] = userExt;
}

QString FilePage::ItemDescription(int row) const {
  const int k = userExt_[std::size_t(row)];
  return k > 0 ? u"ﾕｰｻﾞｰ定義%1"_qs.arg(k) : QString();
}

void FilePage::ShowFolder(const QString& folder) {
  folder_ = folder;
}

// After the rows' captions: a reader is told the item the highlight is on
// whenever it moved or its row shows another file (a page step).
void FilePage::ShowHighlight(int row) {
  const int before = highlight_;
  if (row != before) {
    highlight_ = row;
    if (rowFrame_) rowFrame_->Place(Row(row)->geometry());
  }
  if (!QAccessible::isActive()) return;
  const QString name = row < ItemCount() ? ItemName(row) : QString();
  if (row == before && name == toldName_) return;
  toldName_ = name;
  if (row != before && before < ItemCount()) Tell(before, QAccessible::SelectionRemove);
  if (row >= ItemCount()) return;
  Tell(row, QAccessible::SelectionAdd);
  if (hasFocus()) Tell(row, QAccessible::Focus);
}

void FilePage::Tell(int row, QAccessible::Event what) {
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(this)->child(row);
  if (!item) return;
  QAccessibleEvent event(item, what);
  QAccessible::updateAccessibility(&event);
}

// The keys act on the highlighted row: a reader is told it has the focus,
// as a list tells its current row, once Qt has told the page's own focus.
void FilePage::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (!QAccessible::isActive()) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (hasFocus() && highlight_ < ItemCount()) Tell(highlight_, QAccessible::Focus);
      },
      Qt::QueuedConnection);
}

void FilePage::FrameHighlightFor(QWidget* opener) {
  rowFrame_ = new FocusFrame(opener, this);
  // Placed at once, since ShowHighlight moves the frame only when the row changes.
  rowFrame_->Place(Row(highlight_)->geometry());
}

}  // namespace quorva::ui
