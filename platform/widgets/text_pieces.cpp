/*
 * Answers text queries by cutting the whole text into adjoining pieces and picking one by index.
 * The three Piece functions bring the offset into range, get the cuts and choose the piece at,
 * before or after it; PiecedText fetches the text from its subclass and passes the result on. The
 * cuts are worked out anew for each query, so nothing has to be kept in step with the text.
 */
#include "platform/widgets/text_pieces.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace quorva::platform {

namespace {

bool EndsLine(QChar c) {
  return c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
}

// Where the pieces of that kind meet, 0 and the length among them. A word
// and the blanks or marks after it are pieces of their own, as Qt reads them.
std::vector<int> Cuts(const QString& text, QAccessible::TextBoundaryType type) {
  std::vector<int> cuts{0};
  const auto add = [&cuts](qsizetype at) {
    // Keeps the cuts strictly ascending, so no piece is empty and the length added at the end is
    // not doubled.
    if (at > cuts.back()) cuts.push_back(int(at));
  };
  if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
    // The line end belongs to the line it closes: "a\nb" is cut at 0, 2 and 3.
    for (qsizetype i = 0; i < text.size(); ++i)
      if (EndsLine(text[i])) add(i + 1);
  } else if (type != QAccessible::NoBoundary) {
    const QTextBoundaryFinder::BoundaryType kind =
        type == QAccessible::WordBoundary       ? QTextBoundaryFinder::Word
        : type == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence
                                                : QTextBoundaryFinder::Grapheme;
    QTextBoundaryFinder finder(kind, text);
    const auto items = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    // The finder gives -1 when it runs out, which ends the loop. For words, only places where an
    // item starts or ends count.
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
      if (kind != QTextBoundaryFinder::Word || (finder.boundaryReasons() & items)) add(at);
  }
  // Closes the last piece; with NoBoundary it is the only cut added, so the whole text is one
  // piece.
  add(text.size());
  return cuts;
}

int Clamped(const QString& text, int offset) {
  // Negative offsets and those past the end both mean the end of the text.
  return offset < 0 || offset > text.size() ? int(text.size()) : offset;
}

// The index of the piece that holds offset, the last one at the end.
std::size_t IndexAt(const std::vector<int>& cuts, int offset) {
  // With cuts 0, 2, 3, offset 2 gives index 1, the piece from 2 to 3; offset 3 is held back to
  // that same last piece. There must be at least two cuts, or the subtraction would wrap around,
  // so callers deal with empty text first.
  const auto after = std::upper_bound(cuts.begin(), cuts.end(), offset);
  return std::min<std::size_t>(std::size_t(after - cuts.begin()), cuts.size() - 1) - 1;
}

}  // namespace

TextPiece PieceAt(const QString& text, int offset, QAccessible::TextBoundaryType type) {
  offset = Clamped(text, offset);
  if (type == QAccessible::CharBoundary && offset == text.size()) return {offset, offset};
  if (text.isEmpty()) return {};
  const std::vector<int> cuts = Cuts(text, type);
  const std::size_t i = IndexAt(cuts, offset);
  return {cuts[i], cuts[i + 1]};
}

TextPiece PieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType type) {
  offset = Clamped(text, offset);
  if (text.isEmpty()) return {};
  const std::vector<int> cuts = Cuts(text, type);
  // At the end the last character is the one before; the last word is the
  // one there.
  const std::size_t at = type == QAccessible::CharBoundary && offset == text.size()
                             ? cuts.size() - 1
                             : IndexAt(cuts, offset);
  if (at == 0) return {0, 0};
  return {cuts[at - 1], cuts[at]};
}

TextPiece PieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType type) {
  offset = Clamped(text, offset);
  const int length = int(text.size());
  if (offset == length) return {length, length};
  const std::vector<int> cuts = Cuts(text, type);
  const std::size_t at = IndexAt(cuts, offset);
  // The piece at the offset is the last one, so nothing follows it. In "ab cd", cut at 0, 2, 3, 5,
  // offset 3 has index 2 and gives the empty piece at 5.
  if (at + 2 >= cuts.size()) return {length, length};
  return {cuts[at + 1], cuts[at + 2]};
}

QString PiecedText::Answer(const QString& text, TextPiece piece, int* start, int* end) const {
  *start = piece.start;
  *end = piece.end;
  return text.mid(piece.start, piece.end - piece.start);
}

QString PiecedText::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                     int* end) const {
  // The whole text is fetched because the offsets taken and returned count from its start.
  const QString whole = text(0, characterCount());
  return Answer(whole, PieceBefore(whole, offset, type), start, end);
}

QString PiecedText::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                    int* end) const {
  const QString whole = text(0, characterCount());
  return Answer(whole, PieceAfter(whole, offset, type), start, end);
}

QString PiecedText::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                 int* end) const {
  const QString whole = text(0, characterCount());
  return Answer(whole, PieceAt(whole, offset, type), start, end);
}

}  // namespace quorva::platform
