#pragma once
// Steps through a text as a screen reader does: each query by character,
// word, sentence and line at every offset, the end and -1 included. A query
// that never returns hangs the test (its time limit ends it); every answer
// must lie in the text and hold what the text holds there, or be nothing.
#include <gtest/gtest.h>

#include <QAccessible>

namespace quorva::testing {

inline void WalkEveryOffset(QAccessibleInterface* reader) {
  ASSERT_NE(reader, nullptr);
  QAccessibleTextInterface* text = reader->textInterface();
  ASSERT_NE(text, nullptr) << reader->text(QAccessible::Name).toStdString();
  const int count = text->characterCount();
  using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*,
                                                      int*) const;
  const Query queries[] = {&QAccessibleTextInterface::textBeforeOffset,
                           &QAccessibleTextInterface::textAtOffset,
                           &QAccessibleTextInterface::textAfterOffset};
  for (const auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                          QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
    for (int offset = -1; offset <= count; ++offset) {
      for (const Query query : queries) {
        int start = -2, end = -2;
        const QString piece = (text->*query)(offset, type, &start, &end);
        SCOPED_TRACE(::testing::Message() << "type " << type << " at " << offset);
        if (start == -1 && end == -1 && piece.isEmpty()) continue;  // "nothing there"
        ASSERT_LE(0, start);
        ASSERT_LE(start, end);
        ASSERT_LE(end, count);
        ASSERT_EQ(piece, text->text(start, end));
      }
    }
  }
}

}  // namespace quorva::testing
