// What a screen reader finds in the text view: a read-only text box with its
// text, selection and caret. Offsets count UTF-16 units, each line break one,
// as a text box counts them. Nothing is counted or copied until a reader
// asks, so a big text costs nothing while none runs; a word, a sentence or
// a line is looked for in the line that holds the offset.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <algorithm>

#include "browser/ui/text_view.h"
#include "platform/widgets/text_pieces.h"

namespace quorva::ui {

// The table is made on the first call and kept until SetText clears it. Empty means not made yet,
// which works because even an empty text has one line. With the lines "aé" and "b" the starts are
// 0 and 3: two characters, though three bytes, and the break.
const std::vector<std::uint32_t>& TextView::Utf16Starts() const {
  if (!utf16Starts_.empty()) return utf16Starts_;
  utf16Starts_.reserve(Lines().size());
  std::uint32_t units = 0;
  for (const Span& span : Lines()) {
    utf16Starts_.push_back(units);
    // The text is valid UTF-8: a byte that begins a character counts one
    // unit, one that begins a character beyond the first plane two.
    for (std::uint32_t at = span.begin; at < span.end; ++at) {
      const auto byte = static_cast<unsigned char>(Utf8()[at]);
      units += (byte & 0xC0) != 0x80 ? 1 : 0;
      units += byte >= 0xF0 ? 1 : 0;
    }
    // One unit whatever the break's length in bytes. The last line gets one too, but no start is
    // stored after it, so it never shows.
    ++units;  // the break
  }
  return utf16Starts_;
}

// The line must be one of the text's lines; the column is added unchecked.
int TextView::OffsetOf(Place place) const {
  return int(Utf16Starts()[std::size_t(place.line)]) + place.column;
}

// The opposite of OffsetOf, for any offset: a negative one becomes 0, one past the text its end.
TextView::Place TextView::PlaceOf(int offset) const {
  const std::vector<std::uint32_t>& starts = Utf16Starts();
  const std::uint32_t wanted = std::uint32_t(std::max(0, offset));
  const auto after = std::upper_bound(starts.begin(), starts.end(), wanted);
  const int line = int(after - starts.begin()) - 1;
  const int length = int(Line(line).size());
  return {line, std::min(int(wanted - starts[std::size_t(line)]), length)};
}

// Returns early without a reader, as the first offset asked for would count the whole text. The
// selection goes out in text order; the caret needs its own event, since after a backward drag it
// is at the earlier end.
void TextView::TellSelection() const {
  if (!QAccessible::isActive()) return;
  auto* self = const_cast<TextView*>(this);
  QAccessibleTextSelectionEvent selection(self, OffsetOf(std::min(anchor_, cursor_)),
                                          OffsetOf(std::max(anchor_, cursor_)));
  QAccessible::updateAccessibility(&selection);
  QAccessibleTextCursorEvent cursor(self, OffsetOf(cursor_));
  QAccessible::updateAccessibility(&cursor);
}

// Translates between a reader's offsets and the view's places: PlaceOf on the way in, OffsetOf on
// the way out. It keeps no text or selection of its own, so its answers follow the view as it
// changes.
class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextViewAccessible(TextView* view)
      : QAccessibleWidget(view, QAccessible::EditableText), view_(view) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast moves the pointer to the second base; a plain this turned into void* would point at
    // the widget interface instead.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    state.readOnly = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? view_->Text() : QAccessibleWidget::text(kind);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // Both offsets are already 0 here, so a caller gets defined values when nothing is selected.
    // The view has one selection at most, hence index 0 alone.
    if (index != 0 || view_->anchor_ == view_->cursor_) return;
    *start = view_->OffsetOf(std::min(view_->anchor_, view_->cursor_));
    *end = view_->OffsetOf(std::max(view_->anchor_, view_->cursor_));
  }
  int selectionCount() const override { return view_->anchor_ != view_->cursor_ ? 1 : 0; }
  // Replaces any selection there is, as the view can hold only one.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    // Collapses onto the cursor, so the caret stays where it was.
    if (index == 0) view_->Select(view_->cursor_, view_->cursor_);
  }
  void setSelection(int index, int start, int end) override {
    // The end becomes the cursor, so the caret lands there.
    if (index == 0) view_->Select(view_->PlaceOf(start), view_->PlaceOf(end));
  }
  int cursorPosition() const override { return view_->OffsetOf(view_->cursor_); }
  void setCursorPosition(int position) override {
    const TextView::Place place = view_->PlaceOf(position);
    view_->Select(place, place);
  }

  // Each break reads as a line feed, a line separator as itself.
  QString text(int start, int end) const override {
    const TextView::Place from = view_->PlaceOf(start);
    // An end before the start gives an empty text.
    const TextView::Place to = view_->PlaceOf(std::max(start, end));
    QString text;
    for (int line = from.line; line <= to.line; ++line) {
      QString part = view_->Line(line);
      // The end is cut before the beginning, as both columns count from the line's start. For 2 to
      // 4 of "abcdef" this leaves "abcd", then "cd"; the other way round would leave "cdef".
      if (line == to.line) part.truncate(to.column);
      if (line == from.line) part.remove(0, from.column);
      text += part;
      if (line == to.line) break;
      const TextView::Span span = view_->Lines()[std::size_t(line)];
      text += view_->Utf8().substr(span.end, 3) == "\xE2\x80\xA8" ? QChar(0x2028) : QChar(u'\n');
    }
    return text;
  }
  int characterCount() const override { return view_->OffsetOf(view_->End()); }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    if (type == QAccessible::NoBoundary) return Answer(0, characterCount(), start, end);
    const TextView::Place place = PlaceAt(offset);
    return Answer(place.line, platform::PieceAt(LineText(place.line), place.column, type), start,
                  end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    const TextView::Place place = PlaceAt(offset);
    const platform::TextPiece piece = platform::PieceBefore(LineText(place.line), place.column, type);
    // An empty piece means that this line has nothing before the offset, so the line above is
    // tried, if there is one.
    if (piece.start < piece.end || place.line == 0 || type == QAccessible::NoBoundary)
      return Answer(place.line, piece, start, end);
    const QString above = LineText(place.line - 1);
    // The line above always has a break, so its last index is that break: 2 in "ab" and its line
    // feed.
    return Answer(place.line - 1, platform::PieceAt(above, int(above.size()) - 1, type), start,
                  end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    const TextView::Place place = PlaceAt(offset);
    const platform::TextPiece piece = platform::PieceAfter(LineText(place.line), place.column, type);
    if (piece.start < piece.end || place.line + 1 >= view_->LineCount() ||
        type == QAccessible::NoBoundary)
      return Answer(place.line, piece, start, end);
    // The next line is read from its first column.
    return Answer(place.line + 1, platform::PieceAt(LineText(place.line + 1), 0, type), start, end);
  }

  // Only the lines on screen have a place; others have none.
  QRect characterRect(int offset) const override {
    const TextView::Place place = view_->PlaceOf(offset);
    const qreal y = view_->LineY(place.line);
    QWidget* viewport = view_->viewport();
    // Tested before the layout is asked for, so a line off screen is not laid out here.
    if (y < 0 || y >= viewport->height()) return {};
    const std::shared_ptr<QTextLayout> layout = view_->LayoutOf(place.line);
    const QTextLine line = layout->lineAt(0);
    const qreal x = line.cursorToX(place.column) - view_->horizontalScrollBar()->value();
    // At the end of the line no character follows, and the rectangle has no width.
    const qreal right = place.column < line.textLength() ? line.cursorToX(place.column + 1)
                                                         : line.cursorToX(place.column);
    // Scrolling shifts x but not the width, which is a difference of two unscrolled positions: 24
    // and 31 scrolled by 10 give x 14 and width 7.
    const QRect rect = QRectF(x, y, right - line.cursorToX(place.column), line.height()).toRect();
    return rect.translated(viewport->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inside = view_->viewport()->mapFromGlobal(point);
    if (!view_->viewport()->rect().contains(inside)) return -1;
    return view_->OffsetOf(view_->PlaceAt(inside));
  }
  void scrollToSubstring(int start, int end) override {
    // The end first, then the start, so that the start is what stays in view when both do not fit.
    view_->ShowPlace(view_->PlaceOf(end));
    view_->ShowPlace(view_->PlaceOf(start));
  }
  // All of it is in the box's one font and colours.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  // -1, as a reader may ask, is the end.
  TextView::Place PlaceAt(int offset) const {
    return view_->PlaceOf(offset < 0 ? characterCount() : offset);
  }
  // A line with its break, if it has one.
  QString LineText(int line) const {
    if (line + 1 >= view_->LineCount()) return view_->Line(line);
    const int start = view_->OffsetOf({line, 0});
    // Up to the next line's start, which takes in exactly the one unit of the break.
    return text(start, view_->OffsetOf({line + 1, 0}));
  }
  QString Answer(int line, platform::TextPiece piece, int* start, int* end) const {
    // A piece counts from its line's start: in a line starting at 3, piece 1 to 2 is 4 to 5 in the
    // text.
    const int base = view_->OffsetOf({line, 0});
    return Answer(base + piece.start, base + piece.end, start, end);
  }
  QString Answer(int from, int to, int* start, int* end) const {
    *start = from;
    *end = to;
    return text(from, to);
  }

  TextView* view_;
};

namespace {

// Qt offers its factories objects of other classes too; null leaves those to the next factory.
QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  auto* view = dynamic_cast<TextView*>(object);
  return view ? new TextViewAccessible(view) : nullptr;
}

}  // namespace

void TextView::InstallAccessibility() {
  // A static is initialised once, so the factory is installed with the first view only. The comma
  // supplies the value, as installFactory returns none.
  static const bool installed = (QAccessible::installFactory(&AccessibleFor), true);
  Q_UNUSED(installed);
}

}  // namespace quorva::ui
