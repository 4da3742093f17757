// The text view's selection: where the mouse points, words and lines for
// double and triple clicks, dragging out, the clipboards and the menu.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "browser/ui/text_view.h"

namespace quorva::ui {
namespace {

// Copied text reads as a text box gives it: each break a line feed, a
// no-break space a plain one.
QString AsCopied(QString text) {
  for (QChar& c : text) {
    const char16_t u = c.unicode();
    if (u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1)
      c = u'\n';
    else if (u == 0xA0)
      c = u' ';
  }
  return text;
}

// The punctuation that ends a word for a double click, as spaces do.
bool IsPunctuation(QChar c) {
  return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c);
}

}  // namespace

QString TextView::Text() const {
  return AsCopied(QString::fromUtf8(Utf8().data(), qsizetype(Utf8().size())));
}

QString TextView::SelectedText() const {
  return Between(std::min(anchor_, cursor_), std::max(anchor_, cursor_));
}

// The whole lines are cut by their columns, which may fall inside a
// character of two units, as a screen reader may set them.
QString TextView::Between(Place from, Place to) const {
  const std::size_t begin = Lines()[std::size_t(from.line)].begin;
  const std::size_t end = Lines()[std::size_t(to.line)].end;
  QString text = QString::fromUtf8(Utf8().data() + begin, qsizetype(end - begin));
  text.chop(Line(to.line).size() - to.column);
  text.remove(0, from.column);
  return AsCopied(std::move(text));
}

void TextView::SelectAll() {
  Select({}, End());
  unit_ = Unit::Character;
}

void TextView::Copy() const {
  if (anchor_ != cursor_) QGuiApplication::clipboard()->setText(SelectedText());
}

void TextView::CopyToSelectionClipboard() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (anchor_ != cursor_ && clipboard->supportsSelection())
    clipboard->setText(SelectedText(), QClipboard::Selection);
}

// Between which characters a point of the viewport falls. Above the first
// line it is the line's start; below the last, the text's end.
TextView::Place TextView::PlaceAt(QPoint point) {
  int line = TopLine();
  qreal top = TopOffset();
  // A box lower than a line scrolls on past the last line, as a text box does.
  if (line == LineCount()) top -= HeightOf(--line);
  while (line + 1 < LineCount() && top + HeightOf(line) <= point.y()) top += HeightOf(line++);
  while (line > 0 && top > point.y()) top -= HeightOf(--line);
  const std::shared_ptr<QTextLayout> layout = LayoutOf(line);
  const QTextLine textLine = layout->lineAt(0);
  const QRectF rect = textLine.naturalTextRect();
  const qreal y = point.y() - top;
  if (rect.top() > y) return {line, 0};
  if (rect.bottom() <= y) return {line, int(layout->text().size())};
  return {line, textLine.xToCursor(point.x() + horizontalScrollBar()->value())};
}

// Where a word begins and ends, as a double click finds them: a run of
// characters other than spaces and punctuation, or a run of punctuation.
TextView::Place TextView::WordStart(Place place) {
  const QString text = LayoutOf(place.line)->text();
  int at = place.column;
  if (at == 0 || (at == int(text.size()) && (text[at - 1].isSpace() || IsPunctuation(text[at - 1]))))
    return place;
  if (at < int(text.size())) ++at;  // a place at a word's start stays there
  while (at > 0 && text[at - 1].isSpace()) --at;
  if (at > 0 && IsPunctuation(text[at - 1])) {
    while (at > 0 && IsPunctuation(text[at - 1])) --at;
  } else {
    while (at > 0 && !text[at - 1].isSpace() && !IsPunctuation(text[at - 1])) --at;
  }
  return {place.line, at};
}

TextView::Place TextView::WordEnd(Place place) {
  const QString text = LayoutOf(place.line)->text();
  const int length = int(text.size());
  int at = place.column;
  if (at < length && IsPunctuation(text[at])) {
    while (at < length && IsPunctuation(text[at])) ++at;
  } else {
    while (at < length && !text[at].isSpace() && !IsPunctuation(text[at])) ++at;
  }
  return {place.line, at};
}

void TextView::Select(Place anchor, Place cursor) {
  if (anchor == anchor_ && cursor == cursor_) return;
  anchor_ = anchor;
  cursor_ = cursor;
  viewport()->update();
  TellSelection();
}

// A drag after a double click keeps the word it chose and reaches to the
// nearer end of the word under the pointer; after a triple click it takes
// whole lines. x is in the text's coordinates.
void TextView::Extend(Place to, qreal x) {
  if (unit_ == Unit::Character) {
    Select(anchor_, to);
  } else if (to >= unitBegin_ && to <= unitEnd_) {
    Select(unitBegin_, unitEnd_);
  } else if (unit_ == Unit::Line) {
    if (to < unitBegin_) {
      Select(unitEnd_, {to.line, 0});
    } else {
      const int last = LineCount() - 1;
      Select(unitBegin_, to.line < last ? Place{to.line + 1, 0} : End());
    }
  } else {
    const Place start = WordStart(to);
    const Place end = WordEnd(start);
    const std::shared_ptr<QTextLayout> layout = LayoutOf(to.line);
    const QTextLine line = layout->lineAt(0);
    const qreal startX = line.cursorToX(start.column);
    const qreal endX = line.cursorToX(end.column);
    if (start == end || x < startX || x > endX) return;
    Select(to < unitBegin_ ? unitEnd_ : unitBegin_, x - startX < endX - x ? start : end);
  }
}

void TextView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  selecting_ = true;
  mightDrag_ = false;
  const QPoint point = event->position().toPoint();
  if (tripleClick_.isActive() &&
      (point - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
    tripleClick_.stop();
    const Place at = PlaceAt(point);
    unit_ = Unit::Line;
    unitBegin_ = {at.line, 0};
    unitEnd_ = at.line + 1 < LineCount() ? Place{at.line + 1, 0}
                                         : Place{at.line, int(Line(at.line).size())};
    Select(unitBegin_, unitEnd_);
    return;
  }
  const Place at = PlaceAt(point);
  if (event->modifiers() == Qt::ShiftModifier) {
    Extend(at, point.x() + horizontalScrollBar()->value());
    return;
  }
  // A press on the selected text may begin dragging it out.
  if (anchor_ != cursor_ && at >= std::min(anchor_, cursor_) && at <= std::max(anchor_, cursor_) &&
      IsOverText(point)) {
    dragFrom_ = point;
    mightDrag_ = true;
    return;
  }
  unit_ = Unit::Character;
  Select(at, at);
}

bool TextView::IsOverText(QPoint point) {
  const Place at = PlaceAt(point);
  const std::shared_ptr<QTextLayout> layout = LayoutOf(at.line);
  const QTextLine line = layout->lineAt(0);
  const qreal x = point.x() + horizontalScrollBar()->value();
  return x >= line.x() && x < line.x() + line.naturalTextWidth();
}

// The drag takes a copy. A release that still reaches the box (the drag
// was refused at once) then clears the selection, as a click on it would.
void TextView::DragSelection() {
  selecting_ = false;
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setText(SelectedText());
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void TextView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || !selecting_) return;
  const QPoint point = event->position().toPoint();
  if (mightDrag_) {
    if ((point - dragFrom_).manhattanLength() > QApplication::startDragDistance()) DragSelection();
    return;
  }
  Extend(PlaceAt(point), point.x() + horizontalScrollBar()->value());
  if (event->source() != Qt::MouseEventNotSynthesized) return;
  if (viewport()->rect().contains(point))
    autoScroll_.stop();
  else if (!autoScroll_.isActive())
    autoScroll_.start(100, this);
}

void TextView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  selecting_ = false;
  // A drag let go while the text scrolled shows where it ended.
  const bool scrolling = autoScroll_.isActive() && event->source() == Qt::MouseEventNotSynthesized;
  autoScroll_.stop();
  if (mightDrag_) {  // a click on the selection, no drag: the selection goes
    mightDrag_ = false;
    const Place at = PlaceAt(event->position().toPoint());
    unit_ = Unit::Character;
    Select(at, at);
    return;
  }
  CopyToSelectionClipboard();
  if (scrolling) ShowPlace(cursor_);
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  selecting_ = true;
  const QPoint point = event->position().toPoint();
  const Place at = PlaceAt(point);
  // On an empty line a drag goes on by characters.
  unit_ = Line(at.line).isEmpty() ? Unit::Character : Unit::Word;
  unitBegin_ = unit_ == Unit::Word ? WordStart(at) : at;
  unitEnd_ = unit_ == Unit::Word ? WordEnd(unitBegin_) : at;
  Select(unitBegin_, unitEnd_);
  tripleClickPoint_ = point;
  tripleClick_.start(QApplication::doubleClickInterval(), this);
  CopyToSelectionClipboard();
}

// The menu of a read-only text box: copy the selection, select all.
void TextView::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const auto item = [&](const char* text, QKeySequence::StandardKey key, const char* icon,
                        auto&& act) {
    QString caption = QCoreApplication::translate("QWidgetTextControl", text);
    if (!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
      caption += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return menu->addAction(QIcon::fromTheme(QString::fromLatin1(icon)), caption, this, act);
  };
  item("&Copy", QKeySequence::Copy, "edit-copy", [this] { Copy(); })->setEnabled(anchor_ != cursor_);
  menu->addSeparator();
  item("Select All", QKeySequence::SelectAll, "edit-select-all", [this] { SelectAll(); })
      ->setEnabled(!Utf8().empty());
  menu->popup(event->globalPos());
}

void TextView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  hasFocus_ = true;
  viewport()->update();
}

void TextView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  hasFocus_ = false;
  viewport()->update();
}

// While a drag is outside the box the text scrolls, faster the farther
// the pointer is.
void TextView::timerEvent(QTimerEvent* event) {
  if (event->timerId() == tripleClick_.timerId()) {
    tripleClick_.stop();
    return;
  }
  if (event->timerId() != autoScroll_.timerId()) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  const QRect visible = viewport()->rect();
  const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
  Extend(PlaceAt(point), point.x() + horizontalScrollBar()->value());
  const int deltaY = std::max(point.y() - visible.top(), visible.bottom() - point.y()) - visible.height();
  const int deltaX = std::max(point.x() - visible.left(), visible.right() - point.x()) - visible.width();
  const int delta = std::max(7, std::max(deltaX, deltaY));
  if (std::max(deltaX, deltaY) < 0) return;
  autoScroll_.start(4900 / (delta * delta), this);
  if (deltaY > 0)
    verticalScrollBar()->triggerAction(point.y() < visible.center().y()
                                           ? QAbstractSlider::SliderSingleStepSub
                                           : QAbstractSlider::SliderSingleStepAdd);
  if (deltaX > 0)
    horizontalScrollBar()->triggerAction(point.x() < visible.center().x()
                                             ? QAbstractSlider::SliderSingleStepSub
                                             : QAbstractSlider::SliderSingleStepAdd);
}

}  // namespace quorva::ui
