#pragma once
// What a screen reader asks of a text by characters, words, sentences and
// lines, answered at every offset, the end included: Qt 6.4's own answer to
// a word query at the end of a text never returns. Offsets count UTF-16
// units; a piece runs from start to end, end not included.

#include <QAccessible>
#include <QRect>
#include <QString>

namespace quorva::platform {

struct TextPiece {
  int start = 0;
  int end = 0;
};

// The piece of that kind around offset; at the end of the text (or offset
// -1) the last one, or for a character the empty piece there.
TextPiece PieceAt(const QString& text, int offset, QAccessible::TextBoundaryType type);
// The piece just before or just after it: empty at the start or the end.
TextPiece PieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType type);
TextPiece PieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType type);

// The text interface's three queries by those pieces, for a text a reader
// gets whole.
class PiecedText : public QAccessibleTextInterface {
 public:
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override;

 private:
  QString Answer(const QString& text, TextPiece piece, int* start, int* end) const;
};

// A text a reader can only read: no selection, no caret, one run in one
// font; it gives its text and length, and where it can, its characters'
// places.
class ReadOnlyText : public PiecedText {
 public:
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
};

}  // namespace quorva::platform
