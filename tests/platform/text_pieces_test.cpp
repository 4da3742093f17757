// The pieces a screen reader steps through: each query at the start, inside
// and at the end of a text, where Qt's own word query never returned.
#include <gtest/gtest.h>

#include "platform/widgets/text_pieces.h"

namespace quorva::platform {
namespace {

struct PieceCase {
  const char* text;
  // Counts UTF-16 units of the QString, not bytes of the UTF-8 literal: "😀" is four bytes but ends
  // at 2. An offset of -1 expects the same answers as the end.
  int offset;
  QAccessible::TextBoundaryType type;
  const char* before;
  const char* at;
  const char* after;
};

// At the end of a text that isn't empty, word, sentence and line queries still answer with the
// last piece, while a character query finds nothing there: "exe" at 3 gives "exe" by word but ""
// by character, with "e" before. A space is a word piece of its own, so "ab cd" at 2 gives "ab", "
// ", "cd".
const PieceCase kPieces[] = {
    {"exe", 3, QAccessible::WordBoundary, "", "exe", ""},
    {"exe", -1, QAccessible::WordBoundary, "", "exe", ""},
    {"exe", 3, QAccessible::CharBoundary, "e", "", ""},
    {"exe", 0, QAccessible::CharBoundary, "", "e", "x"},
    {"ab cd", 1, QAccessible::WordBoundary, "", "ab", " "},
    {"ab cd", 2, QAccessible::WordBoundary, "ab", " ", "cd"},
    {"ab cd", 5, QAccessible::WordBoundary, " ", "cd", ""},
    {"One. Two.", 9, QAccessible::SentenceBoundary, "One. ", "Two.", ""},
    {"One. Two.", 0, QAccessible::SentenceBoundary, "", "One. ", "Two."},
    {"a\nbc\n", 2, QAccessible::LineBoundary, "a\n", "bc\n", ""},
    {"a\nbc\n", 5, QAccessible::LineBoundary, "a\n", "bc\n", ""},
    {"a\nbc", 1, QAccessible::LineBoundary, "", "a\n", "bc"},
    {"", 0, QAccessible::WordBoundary, "", "", ""},
    {"", 0, QAccessible::LineBoundary, "", "", ""},
    {"拡張子", 3, QAccessible::WordBoundary, "", "拡張子", ""},
    {"e\u0301x", 0, QAccessible::CharBoundary, "", "e\u0301", "x"},
    {"😀", 2, QAccessible::CharBoundary, "😀", "", ""},
};

std::string Piece(const QString& text, TextPiece piece) {
  // mid() takes a length, hence the subtraction; equal start and end give "".
  return text.mid(piece.start, piece.end - piece.start).toStdString();
}

TEST(TextPieces, AnswerAtEveryPlaceTheEndIncluded) {
  for (const PieceCase& c : kPieces) {
    const QString text = QString::fromUtf8(c.text);
    // Names the row in a failure, since all rows share the three checks below.
    SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" at " << c.offset << " type "
                                      << c.type);
    EXPECT_EQ(Piece(text, PieceBefore(text, c.offset, c.type)), c.before);
    EXPECT_EQ(Piece(text, PieceAt(text, c.offset, c.type)), c.at);
    EXPECT_EQ(Piece(text, PieceAfter(text, c.offset, c.type)), c.after);
  }
}

}  // namespace
}  // namespace quorva::platform
